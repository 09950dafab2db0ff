import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10

Item {
    id: root
    width: 900
    height: 800

    Loader { id: wizardLoader; anchors.fill: parent }

    function disk(id, status) {
        return { id: id, pdStatus: status, sizeStr: "1 KB", packageVDID: status === EnumTypes.PDStatus_Free ? -1 : 0 }
    }

    TestCase {
        id: test
        name: "CreateArrayWizard"
        when: windowShown

        property var proxy: App.createArrayWizardProxy
        property var adapter: AdapterListModel.currentItem

        function init() {
            App.reset()
            DiskFormatter.reset()
            NotificationReceiver.fetchAnswer = true
            NotificationReceiver.fetchCount = 0
            PackageVDListModel.names = []
            adapter.subDevice = EnumTypes.SubDevice_Kelvor_Octvane
            adapter.adapterLinkType = EnumTypes.AdapterLink_TB
            proxy.supportStripeSize = proxy.stripes.map(function (s) { return RangeModel.stripeSizeDescription(s) })
            proxy.supportPDCache = [RangeModel.pdCacheDescription(EnumTypes.PDCache_Disable),
                                    RangeModel.pdCacheDescription(EnumTypes.PDCache_Enable)]
            proxy.supportInit = [0, 1, 2, 3].map(function (i) { return RangeModel.initDescription(i) })
            proxy.disks = [disk(1, EnumTypes.PDStatus_Free), disk(2, EnumTypes.PDStatus_Free),
                           disk(3, EnumTypes.PDStatus_Assigned), disk(4, EnumTypes.PDStatus_Free),
                           disk(5, EnumTypes.PDStatus_Free), disk(6, EnumTypes.PDStatus_Free)]
        }
        function cleanup() {
            wizardLoader.sourceComponent = undefined
        }

        function openWizard() {
            wizardLoader.setSource("qrc:/qml/Wizards/CreateArray/CreateArrayWizard.qml")
            var wizard = wizardLoader.item
            verify(wizard)
            // Page bodies hide while the window resizes; the tests click straight away.
            wizard.animatedResizing = false
            tryCompare(wizard, "animationRunning", false)
            tryCompare(wizard.currentPage, "objectName", "quickCustomPhase")
            return wizard
        }
        function selectDisks(wizard, ids) {
            var model = wizard.availableDisksModel
            for (var i = 0; i < model.count; ++i)
                model.setProperty(i, "selected", ids.indexOf(model.get(i).id) >= 0)
        }
        // A rebuilt RAID list is laid out on the next polish; click once the rows have their places.
        function clickLevel(selector, index) {
            var last = selector.model.count - 1
            tryVerify(function () {
                var row = findChild(selector, "raidButton" + last)
                return last < 1 || (row !== null && row.y > 0)
            })
            mouseClick(findChild(selector, "raidButton" + index))
        }
        function takeQuickPath(wizard) {
            var page = wizard.currentPage
            mouseClick(page.quickButton)
            mouseClick(page.rightButton)
            compare(wizard.currentPage.objectName, "summaryPhase")
            return wizard.currentPage
        }
        function rowValue(page, name) {
            for (var i = 0; i < page.rows.count; ++i)
                if (page.rows.get(i).name === name)
                    return page.rows.get(i).value
            return undefined
        }

        function test_defaultArrayName_data() {
            return [
                { tag: "no arrays", names: [], expected: "Array 01" },
                { tag: "largest number plus one", names: ["Array 01", "Array 07"], expected: "Array 08" },
                { tag: "past nine loses the zero", names: ["Array 09"], expected: "Array 10" },
                { tag: "other names are ignored", names: ["Array 7", "My Array 03", "Array 1x", "array 05"],
                  expected: "Array 01" },
                { tag: "past ninety-nine", names: ["Array 99"], expected: "Array 100" }
            ]
        }
        function test_defaultArrayName(data) {
            PackageVDListModel.names = data.names
            var wizard = openWizard()
            compare(wizard.defaultArrayName(), data.expected)
        }

        function test_isArrayOptimized_data() {
            var twelve = EnumTypes.SubDevice_Kelvor_Dodvane
            return [
                { tag: "other models never warn", subDevice: EnumTypes.SubDevice_Kelvor_Octvane, disks: [1, 2], expected: true },
                { tag: "neighbours 1 and 2", subDevice: twelve, disks: [1, 2, 5], expected: false },
                { tag: "neighbours 5 and 6", subDevice: twelve, disks: [1, 3, 5, 6], expected: false },
                { tag: "2 and 3 are not a pair", subDevice: twelve, disks: [2, 3], expected: true },
                { tag: "odd disks only", subDevice: twelve, disks: [1, 3, 5, 7], expected: true },
                { tag: "more than six disks", subDevice: twelve, disks: [1, 2, 3, 4, 5, 6, 7], expected: true }
            ]
        }
        function test_isArrayOptimized(data) {
            adapter.subDevice = data.subDevice
            var wizard = openWizard()
            wizard.selectedDisks = data.disks
            compare(wizard.isArrayOptimized(), data.expected)
        }

        function test_autoFormatFeature_data() {
            return [
                { tag: "Thunderbolt", link: EnumTypes.AdapterLink_TB, init: EnumTypes.Init_BackGround, disks: [4, 5], expected: true },
                { tag: "USB with disk 1", link: EnumTypes.AdapterLink_USB, init: EnumTypes.Init_BackGround, disks: [1, 2], expected: true },
                { tag: "USB without disk 1", link: EnumTypes.AdapterLink_USB, init: EnumTypes.Init_BackGround, disks: [2, 4], expected: false },
                { tag: "foreground initialisation", link: EnumTypes.AdapterLink_TB, init: EnumTypes.Init_ForeGround, disks: [1, 2], expected: false }
            ]
        }
        function test_autoFormatFeature(data) {
            adapter.adapterLinkType = data.link
            var wizard = openWizard()
            selectDisks(wizard, data.disks)
            compare(wizard.selectedDisks, data.disks)
            wizard.createArrayCommand.initType = data.init
            compare(wizard.autoFormatFeature, data.expected)
        }

        function test_quickPath_data() {
            return [
                { tag: "two free disks make RAID 1", free: [1, 2], raid: EnumTypes.RAID_1, text: "RAID 1", available: 1000, mirror: 1000, parity: 0 },
                { tag: "five free disks make RAID 5", free: [1, 2, 4, 5, 6], raid: EnumTypes.RAID_5, text: "RAID 5", available: 4000, mirror: 0, parity: 1000 }
            ]
        }
        function test_quickPath(data) {
            proxy.disks = proxy.disks.filter(function (d) {
                return d.pdStatus !== EnumTypes.PDStatus_Free || data.free.indexOf(d.id) >= 0
            })
            PackageVDListModel.names = ["Array 02"]
            var wizard = openWizard()
            var summary = takeQuickPath(wizard)
            var command = wizard.createArrayCommand
            compare(command.disks, data.free, "every free disk and no other")
            compare(command.raid, data.raid)
            compare(command.name, "Array 03")
            compare(command.stripeSize, EnumTypes.StripeSize_512, "the largest stripe on the list")
            compare(command.initType, EnumTypes.Init_Quick)
            compare(command.pdCache, EnumTypes.PDCache_Enable)
            compare(command.spare, false)
            compare(rowValue(summary, "RAID level"), data.text)
            compare(rowValue(summary, "Number of disks"), String(data.free.length))
            compare(rowValue(summary, "Available capacity"), RangeModel.sizeStr(data.available))
            compare(rowValue(summary, "Redundancy"), data.mirror > 0 ? "Mirror" : "Parity")
            compare(rowValue(summary, "Stripe size"), RangeModel.stripeSizeDescription(EnumTypes.StripeSize_512))
            compare(rowValue(summary, "Initialization"), RangeModel.initDescription(EnumTypes.Init_Quick))
            compare(rowValue(summary, "Format"), "Auto (NTFS)")
            verify(summary.rightButton.enabled)

            mouseClick(summary.rightButton)
            compare(DiskFormatter.calls, ["arrayDrives 7546 1 [QL-UNIT-0001]",
                                          "waitFor 1 true true -> task" + DiskFormatter.taskCount,
                                          "activate task" + DiskFormatter.taskCount],
                    "the formatter is armed for the enclosure's drive before the array is created")
            compare(App.sent.length, 1)
            compare(App.sent[0].raid, data.raid)
            compare(App.sent[0].disks, data.free)
            compare(App.sent[0].stripeSize, EnumTypes.StripeSize_512)
            compare(NotificationReceiver.fetchCount, 1)
            compare(wizardLoader.item, null, "the wizard closes")
        }

        function test_quickPathOnTheTwelveBayModelTakesThe128KStripe() {
            adapter.subDevice = EnumTypes.SubDevice_Kelvor_Dodvane
            var wizard = openWizard()
            takeQuickPath(wizard)
            compare(wizard.createArrayCommand.stripeSize, EnumTypes.StripeSize_128)
            compare(wizard.createArrayCommand.sortAssignedDrives, true)
        }

        function test_createWaitsForTheFormatter() {
            var wizard = openWizard()
            DiskFormatter.activateAtOnce = false
            var summary = takeQuickPath(wizard)
            mouseClick(summary.rightButton)
            compare(App.sent.length, 0, "nothing is sent before the formatter waits")
            verify(wizardLoader.item !== null)
            var task = "task" + DiskFormatter.taskCount
            DiskFormatter.taskActivated("another task")
            compare(App.sent.length, 0, "another task's activation is not ours")
            DiskFormatter.taskActivated(task)
            compare(App.sent.length, 1)
            compare(wizardLoader.item, null)

            // An adapter without a serial: the task is armed all the same, known by the
            // enclosure's model, and the array is made once it waits.
            adapter.serial = "  "
            wizard = openWizard()
            DiskFormatter.reset()
            DiskFormatter.activateAtOnce = false
            summary = takeQuickPath(wizard)
            mouseClick(summary.rightButton)
            adapter.serial = "QL-UNIT-0001"
            task = "task" + DiskFormatter.taskCount
            compare(DiskFormatter.calls, ["arrayDrives 7546 1 []", "waitFor 1 true true -> " + task,
                                          "activate " + task])
            compare(App.sent.length, 1, "nothing is sent before the task waits")
            DiskFormatter.taskActivated(task)
            compare(App.sent.length, 2)
            compare(wizardLoader.item, null)
        }

        // Where auto-format is not possible, or switched off, the summary says "Manual format
        // required": Finish creates the array at once and leaves the formatter alone.
        function test_withoutAutoFormatTheArrayIsMadeAtOnce_data() {
            return [
                { tag: "USB without disk 1", link: EnumTypes.AdapterLink_USB, init: EnumTypes.Init_BackGround,
                  enabled: true, answer: 0 },
                { tag: "foreground initialisation", link: EnumTypes.AdapterLink_TB, init: EnumTypes.Init_ForeGround,
                  enabled: true, answer: 0 },
                { tag: "switched off by the user", link: EnumTypes.AdapterLink_TB, init: EnumTypes.Init_BackGround,
                  enabled: false, answer: 0 },
                { tag: "the array is not made", link: EnumTypes.AdapterLink_USB, init: EnumTypes.Init_BackGround,
                  enabled: true, answer: 1 }
            ]
        }
        function test_withoutAutoFormatTheArrayIsMadeAtOnce(data) {
            adapter.adapterLinkType = data.link
            App.nextAnswer = data.answer
            var wizard = openWizard()
            var summary = takeQuickPath(wizard)
            selectDisks(wizard, [2, 4])
            wizard.createArrayCommand.disks = wizard.selectedDisks
            wizard.createArrayCommand.initType = data.init
            wizard.autoFormatEnabled = data.enabled
            wizard.finish()
            compare(App.sent.length, 1)
            compare(DiskFormatter.calls, [])
            compare(wizardLoader.item, null)
        }

        function test_refusedCreateCancelsTheArmedFormatTask() {
            var wizard = openWizard()
            App.nextAnswer = EnumTypes.Error_Failed !== undefined ? EnumTypes.Error_Failed : 1
            var summary = takeQuickPath(wizard)
            mouseClick(summary.rightButton)
            var task = "task" + DiskFormatter.taskCount
            compare(DiskFormatter.calls[DiskFormatter.calls.length - 1], "cancel " + task)
            compare(NotificationReceiver.fetchCount, 0)

            // Without auto-format there is no task to cancel.
            adapter.adapterLinkType = EnumTypes.AdapterLink_USB
            wizard = openWizard()
            DiskFormatter.reset()
            wizard.currentPage.quickButton.checked = true
            wizard.prepareQuickPath()
            wizard.createArrayCommand.disks = [2, 4]
            wizard.selectedDisks = [2, 4]
            compare(wizard.autoFormatFeature, false)
            wizard.finish()
            compare(DiskFormatter.calls, [])
        }

        // The settings are illegal when the command has a name and fewer than two disks.
        function test_finishIsRefusedForANamedArrayOfFewerThanTwoDisks_data() {
            return [
                { tag: "one disk", name: "Array 01", disks: [1], illegal: true },
                { tag: "no disk", name: "Array 01", disks: [], illegal: true },
                { tag: "name and two disks", name: " Array 01 ", disks: [1, 2], illegal: false },
                { tag: "blank name and two disks", name: "   ", disks: [1, 2], illegal: false },
                { tag: "no name and one disk", name: "", disks: [1], illegal: false }
            ]
        }
        function test_finishIsRefusedForANamedArrayOfFewerThanTwoDisks(data) {
            var wizard = openWizard()
            var summary = takeQuickPath(wizard)
            wizard.pop()
            wizard.createArrayCommand.name = data.name
            wizard.createArrayCommand.disks = data.disks
            wizard.push(Qt.resolvedUrl("qrc:/qml/Wizards/CreateArray/SummaryPhase.qml"))
            summary = wizard.currentPage
            compare(summary.settingsIllegal, data.illegal)
            compare(summary.rightButton.enabled, !data.illegal)
            mouseClick(summary.rightButton)
            compare(App.sent.length, data.illegal ? 0 : 1)
            compare(summary.rows.get(0).value, data.name.trim(), "the summary shows the trimmed name")
        }

        function test_customPathResetsTheLevelAndSpareWhenDisksChange() {
            var wizard = openWizard()
            mouseClick(wizard.currentPage.customButton)
            mouseClick(wizard.currentPage.rightButton)
            var choose = wizard.currentPage
            compare(choose.objectName, "chooseRAIDPhase")
            verify(!choose.rightButton.enabled)

            selectDisks(wizard, [1, 2, 4, 5])
            compare(wizard.raidModesModel.count, 4, "every level the device supports is listed")
            compare([0, 1, 2, 3].map(function (i) { return wizard.raidModesModel.get(i).enabled }),
                    [true, false, true, true])
            clickLevel(choose.selector, 3)
            compare(wizard.raidTypeIdx, 3)
            compare(wizard.raidText, "RAID 6")
            compare(wizard.paritySize, 2000)
            verify(choose.rightButton.enabled)

            wizard.createArrayCommand.spare = true
            wizard.createArrayCommand.spareDiskID = 6
            wizard.spareDiskText = "Disk 6"
            selectDisks(wizard, [1, 2, 4])
            compare(wizard.createArrayCommand.spare, false, "a new selection drops the spare")
            compare(wizard.spareDiskText, "")
            compare(wizard.raidTypeIdx, -1, "RAID 6 needs four disks")
            compare(choose.selector.currentIndex, -1)
            verify(!choose.rightButton.enabled)
        }

        function test_customPathToSummary() {
            PackageVDListModel.names = ["Array 01"]
            adapter.adapterLinkType = EnumTypes.AdapterLink_USB
            var wizard = openWizard()
            mouseClick(wizard.currentPage.customButton)
            mouseClick(wizard.currentPage.rightButton)
            var choose = wizard.currentPage
            selectDisks(wizard, [2, 4, 5])
            clickLevel(choose.selector, 2)
            mouseClick(choose.rightButton)
            var configure = wizard.currentPage
            compare(configure.objectName, "configureRAIDPhase")
            compare(configure.nameInput.text, "Array 02")
            verify(!configure.autoFormatSwitch.enabled, "over USB without disk 1 nothing can be formatted")
            compare(configure.stripeCombo.currentText, RangeModel.stripeSizeDescription(EnumTypes.StripeSize_256))
            compare(configure.initCombo.currentText, RangeModel.initDescription(EnumTypes.Init_BackGround))
            compare(wizard.createArrayCommand.initType, EnumTypes.Init_BackGround)

            // A taken name goes to the duplicate page and comes back with the default.
            configure.nameInput.text = "Array 01"
            mouseClick(configure.rightButton)
            compare(wizard.currentPage.objectName, "arrayNameAlreadyExistsWarning")
            mouseClick(wizard.currentPage.rightButton)
            compare(configure.nameInput.text, "Array 02")

            configure.nameInput.text = "   "
            mouseClick(configure.rightButton)
            compare(wizard.currentPage, configure, "a blank name stays on the page")
            compare(configure.nameInput.state, "error")

            // Foreground initialisation hides the volume for hours: no auto-format then.
            adapter.adapterLinkType = EnumTypes.AdapterLink_TB
            verify(configure.autoFormatSwitch.enabled)
            configure.initCombo.currentIndex = 1
            compare(wizard.createArrayCommand.initType, EnumTypes.Init_ForeGround)
            verify(!configure.autoFormatSwitch.enabled)
            verify(!configure.autoFormatSwitch.checked)
            verify(configure.initExplanation.text.indexOf("Faster than background") > 0)
            configure.initCombo.currentIndex = 2
            adapter.adapterLinkType = EnumTypes.AdapterLink_USB

            mouseClick(configure.pdCacheSwitch)
            compare(wizard.createArrayCommand.pdCache, EnumTypes.PDCache_Disable)

            configure.nameInput.text = "Media"
            verify(configure.spareSwitch.enabled)
            mouseClick(configure.spareSwitch)
            compare(wizard.createArrayCommand.spare, true)
            compare(wizard.createArrayCommand.spareDiskID, 1)
            mouseClick(configure.rightButton)
            var summary = wizard.currentPage
            compare(summary.objectName, "summaryPhase")
            compare(rowValue(summary, "Format"), "Manual format required")
            compare(rowValue(summary, "Spare disk"), "1 (Disk 1)")
            compare(rowValue(summary, "Array name"), "Media")
            compare(rowValue(summary, "Disk cache"), RangeModel.pdCacheDescription(EnumTypes.PDCache_Disable))
            mouseClick(summary.rightButton)
            compare(DiskFormatter.calls, [], "the summary told the user to format the drives")
            compare(App.sent.length, 1)
            compare(App.sent[0].name, "Media")
            compare(App.sent[0].disks, [2, 4, 5])
            compare(App.sent[0].raid, EnumTypes.RAID_5)
            compare(App.sent[0].spareDiskID, 1)
            compare(App.sent[0].initType, EnumTypes.Init_BackGround)
        }

        function test_arrayNameRule_data() {
            return [
                { tag: "default name", name: "Array 01", accepted: true },
                { tag: "fifteen characters", name: "ABCDEFGHIJKLMNO", accepted: true },
                { tag: "sixteen characters", name: "ABCDEFGHIJKLMNOP", accepted: false },
                { tag: "punctuation of the list", name: "&|<>;:\"'.,/?!@#", accepted: true },
                { tag: "brackets, tilde, backquote", name: "[x]{y}~`(z)", accepted: true },
                { tag: "empty", name: "", accepted: false },
                { tag: "not on the list", name: "a§b", accepted: false }
            ]
        }
        function test_arrayNameRule(data) {
            var wizard = openWizard()
            mouseClick(wizard.currentPage.customButton)
            mouseClick(wizard.currentPage.rightButton)
            selectDisks(wizard, [1, 2])
            wizard.raidTypeIdx = 0
            mouseClick(wizard.currentPage.rightButton)
            var configure = wizard.currentPage
            compare(configure.objectName, "configureRAIDPhase")
            configure.nameInput.text = data.name
            compare(configure.nameInput.acceptableInput, data.accepted)
            compare(configure.rightButton.enabled, data.accepted)
        }

        function test_twelveBayAdviceAndNotOptimisedWarning() {
            adapter.subDevice = EnumTypes.SubDevice_Kelvor_Dodvane
            var wizard = openWizard()
            mouseClick(wizard.currentPage.customButton)
            mouseClick(wizard.currentPage.rightButton)
            compare(wizard.currentPage.objectName, "assigningDiskPhase")
            mouseClick(wizard.currentPage.rightButton)
            var choose = wizard.currentPage
            selectDisks(wizard, [1, 2])
            clickLevel(choose.selector, 0)
            mouseClick(choose.rightButton)
            compare(wizard.currentPage.objectName, "arrayIsNotOptimizedWarning")
            mouseClick(wizard.currentPage.leftButton)
            var configure = wizard.currentPage
            compare(configure.objectName, "configureRAIDPhase")
            compare(configure.stripeCombo.currentText, RangeModel.stripeSizeDescription(EnumTypes.StripeSize_128))
            verify(!configure.initCombo.enabled, "RAID 0 takes no initialisation choice")
            compare(configure.initCombo.currentText, RangeModel.initDescription(EnumTypes.Init_Quick))
            verify(!configure.spareSwitch.enabled)
            mouseClick(configure.leftButton)
            compare(wizard.currentPage, choose, "back skips the warning")
        }
    }
}

import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10

PageHarness {
    id: root

    ArrayFixtures { id: fixtures }

    TestCase {
        name: "DiskPage"
        when: windowShown

        // The page window goes with the file: a window still drawing pictures at the end of the
        // program keeps them alive.
        function cleanupTestCase() {
            root.closeWindow()
            tryVerify(function () { return root.pageWindowGone }, 1000)
        }

        readonly property var media: ({ id: 0, name: "Media", raid: EnumTypes.RAID_5, disks: [0, 1, 2, 3] })
        readonly property var projects: ({ id: 1, name: "Projects", raid: EnumTypes.RAID_1, disks: [4, 5] })

        function init() {
            root.reset()
            AdapterListModel.currentItem = fixtures.adapter.createObject(root)
        }

        // Disk 6 at row `row` of the disk list, with `props`; `arrays` are the device's arrays, all of
        // which take it into a migration and as a spare.
        function openPage(props, arrays, flags) {
            var rows = []
            for (var i = 0; i < 7; ++i)
                rows.push(fixtures.disk.createObject(root, { id: i }))
            for (var key in props || {})
                rows[6][key] = props[key]
            PDListModel.rows = rows
            PDListModel.helperFlags = flags || { canRunMediaPatrol: true, canRunFreePD: true, canRunMigration: true,
                                                 canRunSparePD: true, general: "Another check runs" }
            var list = arrays || [media]
            PackageVDListModel.rows = list.map(function (a) { return fixtures.array.createObject(root, a) })
            FakeRows.setRows("AvailablePackageVDTargetFilter", list)
            var page = root.load("qrc:/qml/PageDisk.qml", { modelIndex: 6 })
            verify(page !== null, "the disk page loads")
            compare(PDListModel.extendCalls, [6])
            return page
        }
        function shown(item) {
            return item.visible && (!item.parent || item.parent.visible)
        }
        function lastCommand() {
            return App.commands[App.commands.length - 1]
        }
        function commandType(command) {
            var text = String(command)
            return text.substring("Commands::".length, text.indexOf("("))
        }

        function test_roles_data() {
            return [
                { tag: "free", props: {}, title: "Disk 6", options: ["diskCheck", "addSpare", "addToArray"], apply: true,
                  checkButton: false },
                { tag: "assigned", props: { isFree: false, isAssigned: true }, title: "Disk 6", options: [], apply: false,
                  checkButton: true },
                { tag: "assigned dedicated spare", props: { isFree: false, isAssigned: true, isDedicatedSpare: true },
                  title: "Disk 6", options: [], apply: false, checkButton: true },
                { tag: "dedicated spare", props: { isFree: false, isDedicatedSpare: true, isSpare: true },
                  title: "Disk 6 (spare)", options: ["diskCheck", "removeSpare"], apply: true, checkButton: false },
                { tag: "global spare", props: { isFree: false, isGlobalSpare: true, isSpare: true },
                  title: "Disk 6 (Global spare)", options: ["diskCheck", "addToArray", "removeSpare"], apply: true,
                  checkButton: false },
                { tag: "none of these", props: { isFree: false }, title: "Disk 6", options: [], apply: false,
                  checkButton: false }
            ]
        }
        function test_roles(data) {
            var page = openPage(data.props)
            compare(findChild(page, "diskTitle").text, data.title)
            compare(page.options, data.options)
            compare(shown(page.diskCheckOption), data.options.indexOf("diskCheck") !== -1)
            compare(shown(page.addSpareOption), data.options.indexOf("addSpare") !== -1)
            compare(shown(page.addToArrayOption), data.options.indexOf("addToArray") !== -1)
            compare(shown(page.removeSpareOption), data.options.indexOf("removeSpare") !== -1)
            compare(page.applyButton.visible, data.apply)
            compare(shown(page.checkDiskButton), data.checkButton)
            if (data.props.isGlobalSpare)
                compare(page.removeSpareOption.text, "Remove as global spare")
        }

        function test_startingTab() {
            var page = openPage()
            compare(page.tabs.currentIndex, 0)
            root.reset()
            AdapterListModel.currentItem = fixtures.adapter.createObject(root)
            page = openPage({ supportMediaPatrol: false, supportMigration: false, supportSpare: false })
            compare(page.tabs.currentIndex, 1, "without actions the page opens on the details")
        }

        function test_diskCheck() {
            var page = openPage()
            page.diskCheckOption.checked = true
            verify(page.applyButton.enabled)
            page.apply()
            var command = lastCommand()
            compare(commandType(command), "MediaPatrolPD")
            compare(command.pdID, 6)
            verify(LogUI.warnings.indexOf("MediaPatrolPD will be started!") !== -1)
            verify(!page.diskCheckOption.checked, "the choice is cleared once sent")

            command.started()
            verify(!page.diskCheckOption.enabled && !page.addSpareOption.enabled && !page.addToArrayOption.enabled,
                   "nothing else starts while the device answers")
            command.success()
            compare(PDListModel.extendCalls, [6, 6])
            command.finished()
            verify(page.diskCheckOption.enabled)
            command.error(EnumTypes.Error_Failed)
            compare(root.lastWizardUrl(), "qrc:///qml/Wizards/Warnings/UnableToPerformDiskCheckWarning.qml")
        }

        function test_diskCheckUnavailableSaysWhy() {
            var page = openPage({}, [media], { canRunSparePD: true, general: "Another check runs" })
            verify(!page.diskCheckOption.enabled)
            var hint = page.diskCheckOption.parent.children[1]
            verify(hint.visible)
            compare(hint.text, "Another check runs")
        }

        function test_addSpareToTheOnlyArray() {
            var page = openPage()
            page.addSpareOption.checked = true
            compare(page.spareChoice, 0, "the only array is chosen at once")
            verify(!page.addSpareChoice.visible)
            page.apply()
            var command = lastCommand()
            compare(commandType(command), "PackageVDDSpare")
            compare(command.diskID, 6)
            compare(command.packageVDID, 0)
            command.success()
            compare(PDListModel.extendCalls, [6, 6])
            compare(PackageVDListModel.fetchAllCalls, 1)
            compare(root.sidebar.calls, ["openPageAssignedDisk 6"])
        }

        function test_addSpareWithTwoArrays() {
            // Projects' disks are smaller than the ones Media needs a spare for.
            PDListModel.spareFits = function (disks) { return disks.length === 2 }
            var page = openPage({}, [media, projects])
            page.addSpareOption.checked = true
            compare(page.spareEntries.map(function (e) { return e.name }), ["Projects", "Global spare"])
            compare(page.spareArrayCount, 1)
            compare(page.spareChoice, -1, "nothing is chosen with more than one array")
            verify(page.addSpareChoice.visible)
            compare(page.addSpareChoice.staticText, "please choose")

            page.apply()
            compare(App.commands.length, 0)
            verify(LogUI.warnings.indexOf("Can't start spare command: currentIndex is invalid") !== -1)

            page.addSpareChoice.activated(1)
            page.apply()
            var command = lastCommand()
            compare(commandType(command), "SparePD")
            compare(command.diskID, 6)
            NotificationReceiver.fetchResult = true
            command.success()
            compare(PDListModel.extendCalls, [6], "new events refresh the disk by themselves")
            compare(root.sidebar.calls, ["openPageGlobalSpare 6"])
        }

        function test_addSpareNeedsAFittingArray() {
            PDListModel.spareFits = function (disks) { return false }
            var page = openPage()
            compare(page.spareArrayCount, 0)
            verify(!page.addSpareOption.enabled)
        }

        function test_addToArray() {
            var page = openPage({}, [media, projects])
            page.addToArrayOption.checked = true
            compare(page.arrayChoice, -1)
            verify(page.addToArrayChoice.visible)
            verify(!page.applyButton.enabled, "an array must be chosen first")
            compare(page.migrateCommand.packageVDID, -1)
            compare(page.migrateCommand.raid, EnumTypes.RAID_Undefined)

            page.addToArrayChoice.activated(1)
            compare(page.migrateCommand.packageVDID, 1)
            compare(page.migrateCommand.raid, EnumTypes.RAID_1)
            compare(page.migrateCommand.disks, [4, 5, 6])
            verify(page.applyButton.enabled)
            page.apply()
            compare(commandType(lastCommand()), "MigratePackageVD")
            lastCommand().success()
            compare(App.fetchAllCalls, 1)
            compare(page.migrateCommand.packageVDID, -1, "the choice is cleared once sent")
        }

        function test_globalSpareJoinsAnArrayAfterConfirmation() {
            var page = openPage({ isFree: false, isGlobalSpare: true, isSpare: true })
            page.addToArrayOption.checked = true
            compare(page.arrayChoice, 0)
            page.apply()
            compare(App.commands.length, 0)
            compare(root.lastWizardUrl(), "qrc:///qml/Wizards/DiskSpare/AddGlobalSpareToArrayWizard.qml")
            var wizard = root.wizardLoader.item
            compare(wizard.currentPage.text,
                    "Are you sure you want to remove disk 6 as a global spare and add it to the array?")
            mouseClick(wizard.currentPage.leftButton)
            compare(App.commands.length, 0, "cancelling sends nothing")
            verify(page.addToArrayOption.checked, "and keeps the choice")

            page.apply()
            mouseClick(root.wizardLoader.item.currentPage.rightButton)
            compare(commandType(lastCommand()), "MigratePackageVD")
            compare(App.sent[App.sent.length - 1].disks, [0, 1, 2, 3, 6])
            verify(!page.addToArrayOption.checked, "the choice is cleared once sent")
            compare(page.arrayChoice, -1)
        }

        // An option that is disabled for a while keeps its check; "Apply" waits until it is
        // enabled again.
        function test_aDisabledOptionKeepsItsCheck() {
            var page = openPage()
            page.addSpareOption.checked = true
            verify(page.applyButton.enabled)
            page.state = "waitingCommandAnswer"
            verify(!page.addSpareOption.enabled)
            verify(page.addSpareOption.checked)
            verify(!page.applyButton.enabled)
            page.state = "ready"
            verify(page.applyButton.enabled)
            compare(page.spareChoice, 0)
        }

        function test_removeSpare() {
            var page = openPage({ isFree: false, isDedicatedSpare: true, isSpare: true })
            page.removeSpareOption.checked = true
            page.apply()
            compare(root.lastWizardUrl(), "qrc:///qml/Wizards/DiskSpare/RemoveDiskAsSpareWizard.qml")
            var wizard = root.wizardLoader.item
            compare(wizard.title, "Remove disk 6 as spare")
            App.outcome = "success"
            mouseClick(wizard.currentPage.rightButton)
            compare(commandType(lastCommand()), "FreePD")
            compare(lastCommand().diskID, 6)
            verify(!page.removeSpareOption.checked, "the choice is cleared once sent")
            compare(PackageVDListModel.fetchAllCalls, 1)
            compare(root.sidebar.calls, ["openPageFreeDisk 6"])
            compare(root.wizardLoader.item, null)
        }
    }
}

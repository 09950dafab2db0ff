import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10
import UserPaths 1.0

// The demo machine's devices as a user meets them in the program's own window: the device menu,
// the LED controller, the two-bay and HID enclosures, whose RAID button the user at the desk
// presses some seconds after the change asks for it, and the enclosure whose new array must end
// with a formatted volume. The tests run in the order of their names and change the machine.
TestCase {
    id: testCase
    name: "DevicePaths"
    when: windowShown

    property var window: null
    readonly property string enclosureSerial: "HXV24A000173"
    readonly property string twoBaySerial: "ALD2B0004127"
    readonly property string hidSerial: "KLVHID004711"
    readonly property string ledSerial: "RWN24B000042"

    // Formatting tasks that began to wait: a drive plugged before that is no new drive to them.
    // Aimed at the formatter once the window has started the back end that holds it.
    SignalSpy { id: taskActivated; signalName: "taskActivated" }

    function fileName(url) { return String(url).replace(/^.*\//, "") }
    function sidebar() { return window.sidebar }
    function page() { return window.sidebar.pageLoader.item }
    function wizard() { return window.wizardLoader.item }
    function screen() { return window.screenLoader.item }
    function hamburger() { return screen().hamburgerButton }
    function statusBar() { return screen().statusBar }
    function drawn() { wait(20) }
    function pollEvents() {
        NotificationReceiver.fetchAllEvents()
        wait(0)
    }
    // Time passes on the machine's clock: a device does what falls due, the poller fetches events.
    function timePasses(seconds) {
        verify(TestClock.advanceSeconds(seconds))
        pollEvents()
    }
    function settled(dialog) {
        verify(dialog)
        dialog.animatedResizing = false
        tryVerify(function () { return !dialog.animationRunning })
        drawn()
        return dialog
    }
    function wizardPage(objectName) {
        var dialog = settled(wizard())
        tryVerify(function () { return dialog.currentPage !== null && !dialog.animationRunning })
        compare(dialog.currentPage.objectName, objectName)
        return dialog.currentPage
    }
    function wizardName() { return wizard() ? fileName(window.wizardLoader.source) : "" }
    // Waits (in real time) until `done` holds; whether it did.
    function waitFor(done, ms) {
        for (var waited = 0; waited < ms; waited += 20) {
            if (done())
                return true
            wait(20)
        }
        return done()
    }
    function snapshot(name) {
        if (screenshotFolder === "")
            return
        var saved = false
        window.screenLoader.Window.contentItem.grabToImage(function (result) {
            saved = result.saveToFile(screenshotFolder + "/" + name)
        })
        tryVerify(function () { return saved }, 5000, "picture " + name)
    }
    function adapterRow(serial) {
        for (var i = 0; i < AdapterListModel.count; ++i) {
            if (AdapterListModel.get(i).serial === serial)
                return i
        }
        return -1
    }
    function selectDevice(serial) {
        tryVerify(function () { return adapterRow(serial) >= 0 }, 15000, "device " + serial + " listed")
        hamburger().selectDevice(adapterRow(serial))
        tryVerify(function () { return AdapterListModel.currentItem && AdapterListModel.currentItem.serial === serial })
        tryCompare(window.screenLoader, "status", Loader.Ready)
        tryVerify(function () { return page() !== null })
        drawn()
    }
    function openWindow(width, height) {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: width, height: height })
        waitForRendering(window.contentItem)
        tryVerify(function () { return window.screenLoader.item !== null }, 5000, "the back end starts")
        window.update()
        waitForRendering(window.contentItem)
        tryVerify(function () { return PackageVDListModel.count === 2 }, 5000, "the demo arrays are read")
        window.mailServerCheckDelay.running = false
        findChild(window.mailServerCheckDelay, "delayClock").startedAt = 0
        window.delayedStartupCheck()
        while (window.popupLoader.item) {
            window.popupLoader.closePopup()
            wait(0)
        }
    }

    function initTestCase() {
        openWindow(960, 536)
        taskActivated.target = DiskFormatter
    }
    function cleanupTestCase() {
        DiskFormatter.cancelAll()
        if (window) {
            window.close()
            window.destroy()
        }
    }

    // The device rows of the open device menu, in the order of the devices.
    function menuRows() {
        var rows = []
        var children = findChild(hamburger(), "deviceMenu").frame.contentHolder.children[0].children
        for (var i = 0; i < children.length; ++i) {
            if (children[i].device !== undefined)
                rows.push(children[i])
        }
        return rows
    }
    // What the device's sub-menu offers, hovering its row as the user does.
    function offeredFor(row) {
        mouseMove(row, row.width / 2, row.height / 2)
        var menu = hamburger()
        if (!menu.deviceHasFeatures(row.device))
            return []
        var state = findChild(menu, "menuState")
        tryVerify(function () { return findChild(menu, "featureMenu").showing && state.subMenuRow === row }, 3000,
                  "the sub-menu opens")
        var offered = []
        var names = ["muteRow", "identifyRow", "sleepRow"]
        for (var i = 0; i < names.length; ++i) {
            var entry = findChild(findChild(menu, "featureMenu"), names[i])
            if (entry.visible)
                offered.push(entry.text)
        }
        return offered
    }
    function expectedFor(adapter) {
        var expected = []
        if (adapter.lowPowerMode)
            return expected
        if (adapter.supportMute)
            expected.push("Mute on/off")
        if (adapter.supportIdentify)
            expected.push("Identify")
        if (adapter.supportLowPowerMode)
            expected.push("Sleep")
        return expected
    }

    function test_1_theDeviceMenuOffersWhatEachDeviceSupports() {
        var menu = hamburger()
        menu.toggleMenu()
        tryCompare(findChild(menu, "deviceMenu"), "heightFactor", 1)
        var rows = menuRows()
        compare(rows.length, AdapterListModel.count)
        var offeredByDevice = {}
        for (var i = 0; i < rows.length; ++i) {
            var adapter = AdapterListModel.get(i)
            var offered = offeredFor(rows[i])
            compare(offered, expectedFor(adapter), adapter.subDeviceCurrentName)
            offeredByDevice[adapter.serial] = offered
        }
        // Beside the device's own flags: the demo's devices offer these.
        compare(offeredByDevice[enclosureSerial], ["Mute on/off", "Identify", "Sleep"])
        compare(offeredByDevice[twoBaySerial], ["Identify", "Sleep"])
        compare(offeredByDevice[ledSerial], [])
        menu.toggleMenu()
        verify(!findChild(menu, "deviceMenu").showing)
    }

    // The LED controller has no arrays and no disks: its overview is that of a device without
    // arrays, with no free disk to make one of. Being no two-bay model, it keeps the sidebar's
    // storage groups and the settings page's RAID rows, empty and unusable as they are.
    function test_2_theLedControllerShowsWhatItIs() {
        selectDevice(ledSerial)
        tryCompare(page(), "objectName", "pageOverviewEmpty")
        verify(!findChild(page(), "createArrayButton").enabled, "no free disk to make an array of")
        var bar = sidebar()
        verify(findChild(bar, "overviewButton").visible)
        verify(findChild(bar, "arraysGroup").visible && findChild(bar, "globalSpareGroup").visible
               && findChild(bar, "freeDisksGroup").visible,
               "the storage groups of a device that is no two-bay model")
        waitForRendering(window.contentItem)
        snapshot("led-controller-page.png")

        window.showWizard("qrc:///qml/Wizards/AdapterInfo/AdapterInfo.qml")
        compare(wizardName(), "AdapterInfo.qml")
        var details = settled(wizard()).currentPage
        var labels = details.rows.map(function (row) { return row.label })
        verify(labels.indexOf("Serial Number") >= 0, labels)
        verify(labels.indexOf("Supported RAID") < 0 && labels.indexOf("Max disks / Device") < 0, labels)
        wizard().closeWizard()

        // The settings page shows the RAID rows of a device that is no two-bay model.
        bar.openPageDeviceSettings()
        drawn()
        compare(page().objectName, "pageSettings")
        verify(page().raidSettingsShown)
        verify(findChild(page(), "saveSettingsSwitch").visible)
        waitForRendering(window.contentItem)
        snapshot("led-controller-settings.png")
        bar.openPageOverview()
        tryCompare(page(), "objectName", "pageOverviewEmpty")
    }

    // Every value the device reports shows: a text that is not empty (the HID enclosure's vendor
    // version "0" among them), a number above 0.
    function test_2b_theDeviceDetailsShowEveryReportedValue() {
        var expected = {}
        expected[hidSerial] = "0"
        expected[enclosureSerial] = "1"
        for (var serial in expected) {
            selectDevice(serial)
            sidebar().openPageDeviceSettings()
            drawn()
            window.showWizard("qrc:///qml/Wizards/AdapterInfo/AdapterInfo.qml")
            var details = settled(wizard()).currentPage
            var values = {}
            details.rows.forEach(function (row) { values[row.label] = row.value })
            compare(values["Vendor version"], expected[serial], serial + ": " + JSON.stringify(values))
            verify(values["Serial Number"] !== undefined, serial)
            // The rule itself: value, whether it shows.
            var rules = serial !== hidSerial ? [] : [[0, false], [3, true], ["", false], [undefined, false], [null, false],
                                                     ["0", true], ["0210", true], ["A1", true]]
            rules.forEach(function (rule) {
                compare(details.present(rule[0]), rule[1], JSON.stringify(rule))
            })
            wizard().closeWizard()
            tryCompare(window.wizardLoader, "item", null)
        }
    }

    // A two-bay array that loses a disk: the overview says so; the status bar's light follows the
    // enclosure's own hardware events, of which there was none.
    function test_3_aDegradedTwoBayArrayShowsOnTheOverview() {
        selectDevice(twoBaySerial)
        compare(findChild(statusBar(), "hardwareLabel").text, "Hardware: OK")
        verify(TestMachine.setTwoBayDiskFailed(twoBaySerial, 1, true))
        tryVerify(function () {
            pollEvents()
            return Number(PackageVDListModel.get(0, "vdStatus")) === EnumTypes.VDStatus_Degrade
        }, 5000, "the array reads degraded")
        var status = findChild(findChild(page(), "arrayRow0"), "statusText")
        tryCompare(status, "text", "RAID degraded")
        compare(findChild(statusBar(), "hardwareLabel").text, "Hardware: OK")
        waitForRendering(window.contentItem)
        snapshot("twobay-degraded-overview.png")

        verify(TestMachine.setTwoBayDiskFailed(twoBaySerial, 1, false))
        tryVerify(function () {
            pollEvents()
            return Number(PackageVDListModel.get(0, "vdStatus")) !== EnumTypes.VDStatus_Degrade
        }, 5000, "healthy again")
    }

    // A disk of the two-bay enclosure is locked while it is current: the overview says so, the same
    // each time the user comes back to it, and the device is usable again once unlocked. The run
    // fails on any QML warning, a binding loop of the page included.
    function test_3c_aLockedTwoBayShowsTheLockedOverview() {
        selectDevice(twoBaySerial)
        verify(TestMachine.setTwoBayDiskLocked(twoBaySerial, 0, true))
        tryVerify(function () {
            pollEvents()
            return page() && page().objectName === "pageOverviewDeviceEncrypted"
        }, 5000, "the locked overview is shown")
        drawn()
        var description = findChild(page(), "lockedDescription")
        verify(description.text.indexOf(" is locked and cannot be accessed.") > 0, description.text)
        verify(description.height > 0 && description.height < page().height, "the text fits the page")
        waitForRendering(window.contentItem)
        snapshot("twobay-locked-overview.png")
        // Away to another device and back: the page is made anew.
        selectDevice(enclosureSerial)
        verify(page().objectName !== "pageOverviewDeviceEncrypted")
        selectDevice(twoBaySerial)
        tryCompare(page(), "objectName", "pageOverviewDeviceEncrypted")
        drawn()

        verify(TestMachine.setTwoBayDiskLocked(twoBaySerial, 0, false))
        tryVerify(function () {
            pollEvents()
            return page() && page().objectName !== "pageOverviewDeviceEncrypted"
        }, 5000, "the unlocked device shows its arrays again")
    }

    // The modify wizard up to "Modify": the layouts the device accepts are offered, the present one
    // too; the target is chosen.
    function sendRaidChange(serial, targetRaid) {
        mouseClick(findChild(page(), "createArrayButton"))
        compare(wizardName(), "ModifyArrayWizardBivane.qml")
        var choose = wizardPage("chooseRAIDPhaseBivane")
        var current = -1
        var target = -1
        tryVerify(function () { return findChild(choose.selector, "raidButton0") !== null })
        var items = choose.proxy.supportRAIDMode
        for (var i = 0; i < items.length; ++i) {
            if (items[i].type === choose.proxy.currentRAID)
                current = i
            if (items[i].type === targetRaid)
                target = i
        }
        verify(current >= 0 && target >= 0, "both layouts listed")
        verify(!choose.rightButton.enabled, "nothing chosen, no Next")
        mouseClick(findChild(choose.selector, "raidButton" + target))
        verify(choose.rightButton.enabled)
        mouseClick(choose.rightButton)
        mouseClick(wizardPage("chooseNamePhaseBivane").rightButton)
        mouseClick(wizardPage("confirmationPhaseBivane").rightButton)
        // The HID family reads its events as the clock moves; a second at a time, well before the user
        // at the desk presses the button.
        for (var second = 0; second < 3 && !waitFor(function () { pollEvents(); return wizardName() === "ModifyRAIDRequest.qml" }, 2000); ++second)
            verify(TestClock.advanceSeconds(1))
        compare(wizardName(), "ModifyRAIDRequest.qml", "the enclosure asks for its button")
        compare(wizard().modifyState, "confirmationWaiting")
    }
    // The user presses the button some seconds later; the enclosure makes the array anew and its
    // new drive comes blank, which the program formats. The change ends with the formatted volume.
    function changeEndsFormatted(serial, acknowledged) {
        taskActivated.clear()
        timePasses(6)
        tryVerify(function () {
            pollEvents()
            return wizardName() !== "ModifyRAIDRequest.qml"
        }, 10000, "the press confirms the change")
        verify(acknowledged(), "the enclosure took the change")
        tryCompare(taskActivated, "count", 1, 5000, "a formatting task waits for the new drive")
        compare(DiskFormatter.activeTaskList.length, 1)
        tryVerify(function () {
            timePasses(2)
            return DiskFormatter.activeTaskList.length === 0
        }, 20000, "the new drive is formatted")
        compare(window.popupLoader.item, null, "no failure to report")
        var listings = TestMachine.hostDriveListings(serial)
        compare(listings.length, 1, listings.join("\n"))
        verify(listings[0].indexOf("Apple_HFS Kelvor") >= 0, listings[0])
    }

    // The notice that the new volume is not formatted, closed as the user closes it.
    function noticeNotFormatted(picture) {
        tryVerify(function () { return window.popupLoader.item !== null }, 5000, "the user is told")
        var notice = settled(window.popupLoader.item)
        compare(notice.objectName, "formattingFailedNotice")
        compare(notice.title, "Formatting Kelvor storage")
        compare(notice.currentPage.text, "Manual format required\n"
                + "You must format the drives using your operating system's format utility.")
        verify(!notice.currentPage.leftButton.visible, "one button")
        compare(notice.currentPage.rightButton.caption, "OK")
        waitForRendering(window.contentItem)
        snapshot(picture)
        mouseClick(notice.currentPage.rightButton)
        compare(window.popupLoader.item, null)
    }
    // The two-bay enclosure's array as the program reads it, once it has its new layout.
    function twoBayArrayReads(raid) {
        tryVerify(function () {
            pollEvents()
            return PackageVDListModel.count === 1 && Number(PackageVDListModel.get(0, "raid")) === raid
        }, 10000, "the array reads its new layout")
    }

    // The demo's two-bay model reports no unit serial for its array: its new drive is known by the
    // enclosure's model and, blank, formatted when the change ends.
    function test_4_aTwoBayRaidChangeEndsWithItsNewVolumeFormatted() {
        selectDevice(twoBaySerial)
        sendRaidChange(twoBaySerial, EnumTypes.RAID_0)
        changeEndsFormatted(twoBaySerial, function () { return TestMachine.twoBayAcknowledge(twoBaySerial) !== 1 })
        twoBayArrayReads(EnumTypes.RAID_0)
        compare(TestMachine.twoBayRaidByte(twoBaySerial), 0)
    }

    // Known by its model alone, the new drive cannot be told from a blank drive of a second
    // enclosure of the same model that comes while the change ends: neither is formatted, and the
    // user is told that the new volume is not.
    function test_4b_aSecondDriveOfTheModelDuringTheWaitFormatsNothing() {
        selectDevice(twoBaySerial)
        var adapter = AdapterListModel.currentItem
        var vendor = adapter.vendor
        var product = adapter.subVendor
        sendRaidChange(twoBaySerial, EnumTypes.RAID_1)
        taskActivated.clear()
        timePasses(6)
        tryVerify(function () {
            pollEvents()
            return wizardName() !== "ModifyRAIDRequest.qml"
        }, 10000, "the press confirms the change")
        verify(TestMachine.twoBayAcknowledge(twoBaySerial) !== 1, "the enclosure took the change")
        tryCompare(taskActivated, "count", 1, 5000, "a formatting task waits for the new drive")
        verify(TestMachine.plugDrive("disk40", "ALD2B0009999", vendor, product, ""), "the other enclosure's drive")
        var otherBlank = TestMachine.driveListing("disk40")
        // The enclosure brings its new drive back once it has made the array anew: as long as
        // that takes on the machine's clock, however busy this machine is.
        tryVerify(function () {
            timePasses(2)
            return window.popupLoader.item !== null
        }, 20000, "the change ends")
        noticeNotFormatted("twobay-change-not-formatted.png")
        compare(DiskFormatter.activeTaskList.length, 0, "nothing waits any more")
        var listings = TestMachine.hostDriveListings(twoBaySerial)
        compare(listings.length, 1, "the enclosure's new drive is back")
        verify(listings[0].indexOf("Apple_HFS") < 0, "the enclosure's new drive stays blank: " + listings[0])
        compare(TestMachine.driveListing("disk40"), otherBlank, "the other enclosure's drive stays blank")
        twoBayArrayReads(EnumTypes.RAID_1)
        compare(TestMachine.twoBayRaidByte(twoBaySerial), 1)
    }

    function test_5_anHidRaidChangeEndsWhenTheUserPressesTheButton() {
        selectDevice(hidSerial)
        sendRaidChange(hidSerial, EnumTypes.RAID_0)
        changeEndsFormatted(hidSerial, function () { return TestMachine.hidRaidMode(hidSerial) === 0 })
        tryVerify(function () {
            pollEvents()
            return PackageVDListModel.count === 1 && Number(PackageVDListModel.get(0, "raid")) === EnumTypes.RAID_0
        }, 10000, "the array reads its new layout")
    }

    // Asleep, the two-bay enclosure waits for a push on its power button, which the user gives it.
    function test_6_theTwoBayEnclosureWakesWhenTheUserPushesItsPowerButton() {
        selectDevice(twoBaySerial)
        var adapter = AdapterListModel.currentItem
        verify(adapter.supportLowPowerMode)
        hamburger().sleep(adapter)
        compare(wizardName(), "SleepModeWarning.qml")
        mouseClick(wizardPage(wizard().currentPage.objectName).leftButton)
        tryVerify(function () { return TestMachine.twoBayPowerMode(twoBaySerial) === 1 }, 5000, "asleep")
        tryVerify(function () {
            pollEvents()
            return page().objectName === "pageOverviewLowPower"
        }, 10000, "the idle page")
        timePasses(21)
        tryVerify(function () {
            pollEvents()
            return page().objectName === "pageOverview"
        }, 10000, "awake again")
        compare(TestMachine.twoBayPowerMode(twoBaySerial), 0)
    }

    // The array of that name deleted from its page, as the user does.
    function deleteArray(name) {
        var row = -1
        for (var i = 0; i < PackageVDListModel.count; ++i) {
            if (PackageVDListModel.get(i, "name") === name)
                row = i
        }
        verify(row >= 0, name)
        var count = PackageVDListModel.count
        sidebar().openPageArray(row)
        tryCompare(page(), "objectName", "pageArray")
        var disks = page().tabs.getTab(0).item
        tryVerify(function () { return disks && disks.manageButton.enabled })
        mouseClick(disks.manageButton)
        var menu = wizardPage("manageMenuPhase")
        mouseClick(menu.deleteLink)
        var question = wizardPage("deleteArrayPhase")
        timePasses(2)
        mouseClick(question.rightButton)
        tryCompare(PackageVDListModel, "count", count - 1)
    }
    // A quick array of the free disks, up to the summary's Finish; the summary's "Format" row.
    function createQuickArray() {
        sidebar().openPageOverview()
        tryVerify(function () { return findChild(page(), "createArrayButton") !== null })
        mouseClick(findChild(page(), "createArrayButton"))
        compare(wizardName(), "CreateArrayWizard.qml")
        var step = wizardPage("quickCustomPhase")
        mouseClick(step.quickButton)
        mouseClick(step.rightButton)
        step = wizardPage("summaryPhase")
        var format = ""
        for (var r = 0; r < step.rows.count; ++r) {
            if (step.rows.get(r).name === "Format")
                format = step.rows.get(r).value
        }
        mouseClick(step.rightButton)
        return format
    }

    // An array made on the enclosure ends with its volume formatted: "Media" (disks 1 to 4) goes,
    // and a quick array of the free disks takes disk 1, the one a USB link reaches.
    function test_7_aCreatedArrayEndsWithItsVolumeFormatted() {
        selectDevice(enclosureSerial)
        compare(TestMachine.hostDriveListings(enclosureSerial).length, 1, "Media, the array with disk 1")
        deleteArray("Media")
        compare(TestMachine.hostDriveListings(enclosureSerial).length, 0, "Media's drive went with it")
        timePasses(2)

        verify(createQuickArray().indexOf("Auto (") === 0, "auto-format, with disk 1")
        tryCompare(PackageVDListModel, "count", 2, 5000, "the array is made")
        tryVerify(function () {
            return DiskFormatter.activeTaskList.length === 0
        }, 20000, "the new volume is formatted, without waiting for the formatter's time-out")
        compare(window.topPopupLoader.item, null, "the formatting popup is gone")
        compare(window.popupLoader.item, null, "no failure to report")
        var listings = TestMachine.hostDriveListings(enclosureSerial)
        compare(listings.length, 1)
        verify(listings[0].indexOf("Apple_HFS Kelvor") >= 0, listings[0])
    }

    // Over USB the computer reaches only the array that holds disk 1: a new array without it has
    // no drive to format, and the user, who left auto-format on, is told its volume is not formatted.
    // The summary said "Manual format required": the array is made and nothing more is shown.
    function test_7b_anArrayTheComputerCannotReachIsLeftToTheUserToFormat() {
        selectDevice(enclosureSerial)
        deleteArray("Projects")
        timePasses(2)
        compare(createQuickArray(), "Manual format required", "disks 5 and 6, without disk 1")
        tryCompare(PackageVDListModel, "count", 2, 5000, "the array is made")
        compare(DiskFormatter.activeTaskList.length, 0, "nothing waits for a drive that cannot come")
        compare(window.popupLoader.item, null, "no notice after the summary's word")
        compare(TestMachine.hostDriveListings(enclosureSerial).length, 1, "only the array with disk 1 shows")
        timePasses(2)
    }

    // A disk past its SMART thresholds: its SMART dialog says why it shows no attribute, and says
    // nothing once the disk is back within them.
    function test_8_aDiskPastItsSmartThresholdsIsToldInItsSmartTable() {
        selectDevice(enclosureSerial)
        verify(TestMachine.setSmartExceeded(1, true))
        // The controller's SMART polling tells of it with an event, which refreshes the disk.
        timePasses(2)
        var withDisk1 = -1
        for (var a = 0; a < PackageVDListModel.count; ++a) {
            if (PackageVDListModel.get(a, "disks").indexOf(1) >= 0)
                withDisk1 = a
        }
        verify(withDisk1 >= 0, "the array that holds disk 1")
        sidebar().openPageArray(withDisk1)
        tryCompare(page(), "objectName", "pageArray")
        var disks = page().tabs.getTab(0).item
        tryVerify(function () { return disks.diskRows.count > 0 })
        var row = null
        for (var i = 0; i < disks.diskRows.count; ++i) {
            var candidate = findChild(disks, "diskRow" + i)
            if (candidate && candidate.disk.id === 1)
                row = candidate
        }
        verify(row, "disk 1's row")
        tryVerify(function () { return diskPastThresholds(1) }, 5000, "disk 1 reads past its thresholds")
        mouseClick(row.smartLink)
        tryVerify(function () { return window.popupLoader.item !== null })
        var smart = window.popupLoader.item
        compare(smart.rows.count, 0)
        verify(smart.thresholdsNote.visible)
        compare(smart.thresholdsNote.text, "SMART was over the threshold on disk 1.")
        waitForRendering(window.contentItem)
        snapshot("smart-exceeded.png")
        smart.close()
        verify(TestMachine.setSmartExceeded(1, false))
        for (var d = 0; d < PDListModel.count; ++d)
            PDListModel.extendItem(d)
        tryVerify(function () { return !diskPastThresholds(1) }, 5000, "disk 1 reads within its thresholds")
        mouseClick(row.smartLink)
        tryVerify(function () { return window.popupLoader.item !== null })
        verify(!window.popupLoader.item.thresholdsNote.visible)
        window.popupLoader.item.close()
    }
    function diskPastThresholds(id) {
        for (var d = 0; d < PDListModel.count; ++d) {
            if (PDListModel.get(d, "id") === id)
                return PDListModel.get(d, "smartThresholdsExceeded") === true
        }
        return false
    }

    // A format that ends without formatting tells the user; one the program cancels does not.
    function test_9_aFormatThatFailsTellsTheUser() {
        DiskFormatter.setFutureArrayDrives(0x1D7A, 0x0300, ["SIMDRIVE0009"])
        var task = DiskFormatter.waitFor(1, true, true)
        verify(DiskFormatter.activate(task))
        tryVerify(function () { return window.topPopupLoader.item !== null }, 5000, "the formatting popup")
        // The window records the device of a task once the task waits.
        tryVerify(function () { return window.formatTaskSerial(task) !== undefined }, 5000, "the task waits")
        // The array's drive comes holding a volume already: it is not erased.
        verify(TestMachine.plugDrive("disk9", "SIMDRIVE0009", 0x1D7A, 0x0300, "Old"))
        tryCompare(DiskFormatter.activeTaskList, "length", 0, 20000)
        compare(window.topPopupLoader.item, null, "the formatting popup goes")
        noticeNotFormatted("formatting-failed.png")
        verify(TestMachine.driveListing("disk9").indexOf("Old") >= 0, "the drive keeps its volume")

        var cancelled = DiskFormatter.waitFor(1, true, true)
        verify(DiskFormatter.activate(cancelled))
        verify(DiskFormatter.cancel(cancelled))
        wait(100)
        compare(window.popupLoader.item, null, "a cancel is no news")
    }
}

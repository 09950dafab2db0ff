import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10
import UserPaths 1.0

// The demo machine's devices in the program's own window when one does not answer, or turns faulty
// while another is current. The window waits for a controller that stops answering once, says so on
// its page, asks it nothing more and shows it again once it answers; the device menu flags a two-bay
// whose mirror lost a disk while the controller is current, after the next event poll. The tests
// run in the order of their names and change the machine.
TestCase {
    id: testCase
    name: "SilentDevices"
    when: windowShown

    property var window: null
    readonly property string enclosureSerial: "HXV24A000173"
    readonly property string twoBaySerial: "ALD2B0004127"
    // Two frames at 60 frames a second.
    readonly property real twoFramesMs: 2 * 1000 / 60
    // What a request to a controller may cost at most: the time-out of its task.
    readonly property real requestTimeOutMs: 8000

    function page() { return window && window.sidebar && window.sidebar.pageLoader ? window.sidebar.pageLoader.item : null }
    function pageName() { return page() ? page().objectName : "" }
    function hamburger() { return window.screenLoader.item.hamburgerButton }
    function statusBar() { return window.screenLoader.item.statusBar }
    function pollEvents() {
        NotificationReceiver.fetchAllEvents()
        wait(0)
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
    function closePopups() {
        while (window.popupLoader.item) {
            window.popupLoader.closePopup()
            wait(0)
        }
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
        wait(20)
    }
    // The device rows of the open device menu, by serial.
    function menuRows() {
        var rows = {}
        var children = hamburger().menu.frame.contentHolder.children[0].children
        for (var i = 0; i < children.length; ++i) {
            if (children[i].device !== undefined)
                rows[children[i].device.serial] = children[i]
        }
        return rows
    }
    function openMenu() {
        var menu = hamburger()
        mouseClick(menu.nameLabel)
        verify(menu.menu.showing, "the menu opens on the click")
        tryCompare(menu.menu, "heightFactor", 1)
        return menuRows()
    }
    function closeMenu() {
        hamburger().toggleMenu()
        verify(!hamburger().menu.showing)
    }
    // What the window's thread has waited for on the machine's clock while `work` ran.
    function waitedMs(work) {
        var before = TestClock.threadMs()
        work()
        return TestClock.threadMs() - before
    }
    // The two-bay's reports reach the computer, and its family takes them at its next second, on a
    // thread of its own.
    function reportsTakenByTheFamily() {
        tryVerify(function () { return TestMachine.twoBayReportsDelivered(twoBaySerial) }, 5000, "reports delivered")
        verify(TestClock.advanceSeconds(1))
    }
    // The controller answers again; the family's probe, one request every 30 s off the window's
    // thread, finds it so, and the next poll brings it back.
    function answersAgain() {
        verify(TestMachine.setControllerAnswering(enclosureSerial, true))
        verify(TestClock.advanceSeconds(30))
        tryVerify(function () {
            pollEvents()
            return AdapterListModel.currentDeviceAnswers
        }, 10000, "the controller answers again")
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: 960, height: 536 })
        waitForRendering(window.contentItem)
        tryVerify(function () { return window.screenLoader.item !== null }, 5000, "the back end starts")
        window.update()
        waitForRendering(window.contentItem)
        tryVerify(function () { return PackageVDListModel.count === 2 }, 5000, "the demo arrays are read")
        window.mailServerCheckDelay.running = false
        window.mailServerCheckDelay.startedAt = 0
        window.delayedStartupCheck()
        closePopups()
    }
    function cleanup() {
        closePopups()
        if (hamburger().menu.showing)
            closeMenu()
    }
    function cleanupTestCase() {
        TestMachine.setControllerAnswering(enclosureSerial, true)
        TestMachine.setTwoBayDiskFailed(twoBaySerial, 1, false)
        if (window) {
            window.close()
            window.destroy()
        }
    }

    // The two-bay's mirror loses a disk while the controller is current: the device menu flags it
    // once the enclosure's report has reached its family and an event poll has passed, asking
    // neither device anything when it opens; the controller stays current.
    function test_1_aTwoBayThatTurnsFaultyWhileTheControllerIsCurrentIsFlagged() {
        selectDevice(enclosureSerial)
        pollEvents()
        var rows = openMenu()
        compare(hamburger().deviceHealthState(twoBaySerial, false), "ok", "healthy so far")
        verify(!rows[twoBaySerial].warningShown)
        closeMenu()

        verify(TestMachine.setTwoBayDiskFailed(twoBaySerial, 1, true))
        reportsTakenByTheFamily()
        tryVerify(function () {
            pollEvents()
            return hamburger().deviceHealthState(twoBaySerial, false) === "warning"
        }, 5000, "the two-bay is flagged after a poll")
        compare(AdapterListModel.currentItem.serial, enclosureSerial, "the controller stays current")

        var requests = TestMachine.controllerRequests()
        rows = openMenu()
        compare(TestMachine.controllerRequests() - requests, 0, "the opening asks the controller nothing")
        waitForRendering(window.contentItem)
        snapshot("device-menu-twobay-faulty-while-controller-current.png")
        verify(rows[twoBaySerial].warningShown, "the two-bay whose mirror lost a disk")
        verify(!rows[enclosureSerial].warningShown, "the healthy controller")
        closeMenu()

        verify(TestMachine.setTwoBayDiskFailed(twoBaySerial, 1, false))
        reportsTakenByTheFamily()
        tryVerify(function () {
            pollEvents()
            return hamburger().deviceHealthState(twoBaySerial, false) === "ok"
        }, 5000, "healthy again: " + JSON.stringify(AdapterListModel.devicesStorage[twoBaySerial]))
    }

    // A disk of the controller passes its SMART thresholds while the two-bay is current: the next
    // list refresh has the controller read off the window's thread once the window is quiet, and
    // the device menu flags it once a poll has taken that read; the two-bay stays current and
    // unflagged.
    function test_1b_aControllerThatTurnsFaultyWhileTheTwoBayIsCurrentIsFlagged() {
        selectDevice(twoBaySerial)
        pollEvents()
        compare(hamburger().deviceHealthState(enclosureSerial, false), "ok", "healthy when it was last current")

        verify(TestMachine.setSmartExceeded(1, true))
        try {
            AdapterListModel.fetchAll()
            // The seconds the family's reader leaves the window after a listing.
            verify(TestClock.advanceSeconds(3))
            tryVerify(function () {
                pollEvents()
                return hamburger().deviceHealthState(enclosureSerial, false) === "warning"
            }, 10000, "the controller is flagged after the refresh")
            compare(AdapterListModel.currentItem.serial, twoBaySerial, "the two-bay stays current")

            var rows = openMenu()
            waitForRendering(window.contentItem)
            snapshot("device-menu-controller-faulty-while-twobay-current.png")
            verify(rows[enclosureSerial].warningShown, "the controller with a disk past its thresholds")
            verify(!rows[twoBaySerial].warningShown, "the healthy two-bay")
            closeMenu()
        } finally {
            // The tests after this one find the controller current and healthy.
            TestMachine.setSmartExceeded(1, false)
            selectDevice(enclosureSerial)
            pollEvents()
        }
    }

    // A controller read once while the two-bay is current, with nothing at fault: one of its disks
    // then passes its SMART thresholds, which neither its array list nor its disk list tells, and
    // the device menu flags it after the next list refresh; back under them, the flag is gone after
    // the one after. Each refresh is one, the window quiet after it, and the polls that follow it.
    function test_1c_aControllerReadWhileNotCurrentIsFlaggedAtTheNextRefreshOnceItsDiskPassesItsThresholds() {
        selectDevice(twoBaySerial)
        pollEvents()
        verify(!TestMachine.readAsideKept(enclosureSerial), "not read since it was current")
        function aRefresh() {
            AdapterListModel.fetchAll()
            // The seconds the family's reader leaves the window after a listing.
            verify(TestClock.advanceSeconds(3))
        }
        try {
            aRefresh()
            tryVerify(function () { return TestMachine.readAsideKept(enclosureSerial) }, 10000, "read once")
            pollEvents()
            compare(hamburger().deviceHealthState(enclosureSerial, false), "ok", "healthy when read")

            verify(TestMachine.setSmartExceeded(1, true))
            aRefresh()
            tryVerify(function () {
                pollEvents()
                return hamburger().deviceHealthState(enclosureSerial, false) === "warning"
            }, 10000, "flagged after the next refresh")
            compare(AdapterListModel.currentItem.serial, twoBaySerial, "the two-bay stays current")
            var rows = openMenu()
            waitForRendering(window.contentItem)
            snapshot("device-menu-controller-read-aside-past-thresholds.png")
            verify(rows[enclosureSerial].warningShown, "the controller with a disk past its thresholds")
            verify(!rows[twoBaySerial].warningShown, "the healthy two-bay")
            closeMenu()

            verify(TestMachine.setSmartExceeded(1, false))
            aRefresh()
            tryVerify(function () {
                pollEvents()
                return hamburger().deviceHealthState(enclosureSerial, false) === "ok"
            }, 10000, "no longer flagged after the refresh after")
            rows = openMenu()
            verify(!rows[enclosureSerial].warningShown, "back under its thresholds")
            closeMenu()
        } finally {
            TestMachine.setSmartExceeded(1, false)
            selectDevice(enclosureSerial)
            pollEvents()
        }
    }

    // The current controller stops answering: the event poll whose request runs out its time-out
    // is the last wait; the overview says the device does not answer, whatever page was shown,
    // and nothing the user does waits for it. Once it answers, its arrays show again.
    function test_2_aCurrentControllerThatStopsAnsweringIsSaidNotToAnswer() {
        selectDevice(enclosureSerial)
        window.sidebar.openPageDeviceSettings()
        compare(pageName(), "pageSettings")
        verify(TestMachine.setControllerAnswering(enclosureSerial, false))

        var waited = waitedMs(pollEvents)
        verify(waited <= requestTimeOutMs, "the poll waited " + waited + " ms")
        tryCompare(testCase, "pageNameNow", "pageOverviewNotAnswering")
        verify(!AdapterListModel.currentDeviceAnswers)
        waitForRendering(window.contentItem)
        snapshot("controller-not-answering.png")
        var description = findChild(page(), "notAnsweringDescription")
        verify(description && description.text.indexOf("does not answer") >= 0, description ? description.text : "")

        var requests = TestMachine.controllerRequests()
        waited = waitedMs(function () {
            for (var i = 0; i < 3; ++i)
                pollEvents()
            window.sidebar.openPageDeviceSettings()
            window.sidebar.openPageOverview()
            openMenu()
            closeMenu()
        })
        verify(waited < twoFramesMs, "the window waited " + waited + " ms for the silent controller")
        compare(TestMachine.controllerRequests() - requests, 0, "the controller is asked nothing")
        compare(AdapterListModel.currentItem.serial, enclosureSerial, "it stays current")

        answersAgain()
        tryCompare(testCase, "pageNameNow", "pageOverview")
        tryVerify(function () { return PackageVDListModel.count === 2 }, 5000, "its arrays show again")
    }

    // Choosing, in the device menu, a controller that stopped answering while another device was
    // current: the choice waits for it one time-out at most, and the controller, still attached,
    // stays listed and chosen and is said not to answer (it is not taken for one unplugged). The
    // window's own refreshes then wait for it no more. Answering again, the user's scan for new
    // devices finds it so, and its arrays show.
    function test_3_aControllerThatStoppedUnnoticedStaysChosenAndIsSaidNotToAnswer() {
        selectDevice(twoBaySerial)
        verify(TestMachine.setControllerAnswering(enclosureSerial, false))
        var rows = openMenu()
        var waited = waitedMs(function () {
            mouseClick(rows[enclosureSerial])
            pollEvents()
        })
        verify(waited <= requestTimeOutMs, "choosing it waited " + waited + " ms")
        verify(adapterRow(enclosureSerial) >= 0, "it stays listed")
        compare(AdapterListModel.currentItem.serial, enclosureSerial, "and chosen")
        verify(!AdapterListModel.currentDeviceAnswers)
        tryCompare(testCase, "pageNameNow", "pageOverviewNotAnswering")
        compare(statusBar().hardwareLabel.text, "Hardware: Not answering")
        waitForRendering(window.contentItem)
        snapshot("stopped-controller-chosen.png")
        // The window's own refreshes wait for it no more.
        waited = waitedMs(function () {
            AdapterListModel.fetchAll()
            pollEvents()
        })
        compare(waited, 0)
        verify(adapterRow(enclosureSerial) >= 0, "still listed")

        verify(TestMachine.setControllerAnswering(enclosureSerial, true))
        hamburger().rescan()
        tryVerify(function () {
            pollEvents()
            return AdapterListModel.currentDeviceAnswers
        }, 10000, "the scan finds it answering")
        compare(AdapterListModel.currentItem.serial, enclosureSerial)
        tryCompare(testCase, "pageNameNow", "pageOverview")
        tryVerify(function () { return PackageVDListModel.count === 2 }, 5000, "its arrays show again")
    }

    // While the current controller does not answer, the window shows nothing it said before: the
    // status bar says it does not answer (no "Hardware: OK", no link, no job summary), and its
    // arrays, disks, their details and its settings are offered nowhere; whatever would open one
    // opens the overview that says it does not answer. Once it answers, they are read anew and
    // shown as before.
    function test_4_nothingTheCurrentControllerSaidBeforeShowsWhileItDoesNotAnswer() {
        selectDevice(enclosureSerial)
        pollEvents()
        var bar = statusBar()
        compare(bar.hardwareLabel.text, "Hardware: OK")
        var link = bar.linkLabel.text
        verify(link !== "", "the link the controller reported")
        window.sidebar.openPageArray(0)
        compare(pageName(), "pageArray")

        verify(TestMachine.setControllerAnswering(enclosureSerial, false))
        pollEvents()
        tryCompare(testCase, "pageNameNow", "pageOverviewNotAnswering")
        compare(bar.hardwareLabel.text, "Hardware: Not answering")
        compare(bar.linkLabel.text, "")
        var taskSummary = findChild(bar, "taskSummaryPlace")
        verify(taskSummary && !taskSummary.visible, "nor the jobs it last reported")
        var sidebar = window.sidebar
        verify(!sidebar.arraysGroup.visible && !sidebar.globalSpareGroup.visible && !sidebar.freeDisksGroup.visible,
               "no array or disk is offered")
        verify(!findChild(sidebar, "managementRow0").visible, "nor the device's settings")
        var openers = {
            "an array": function () { sidebar.openPageArray(0) },
            "a disk of an array": function () { sidebar.openPageAssignedDisk(0) },
            "a global spare": function () { sidebar.openPageGlobalSpare(6) },
            "a free disk": function () { sidebar.openPageFreeDisk(7) },
            "the device's settings": function () { sidebar.openPageDeviceSettings() }
        }
        var requests = TestMachine.controllerRequests()
        for (var what in openers) {
            openers[what]()
            compare(pageName(), "pageOverviewNotAnswering", what)
        }
        compare(TestMachine.controllerRequests() - requests, 0, "the controller is asked nothing")
        waitForRendering(window.contentItem)
        snapshot("status-bar-controller-not-answering.png")
        picturesInOtherSizesAndLanguage("status-bar-controller-not-answering")

        answersAgain()
        tryCompare(testCase, "pageNameNow", "pageOverview")
        bar = statusBar()
        tryCompare(bar.hardwareLabel, "text", "Hardware: OK")
        compare(bar.linkLabel.text, link)
        verify(findChild(bar, "taskSummaryPlace").visible)
        verify(window.sidebar.arraysGroup.visible)
        verify(findChild(window.sidebar, "managementRow0").visible)
        window.sidebar.openPageArray(0)
        compare(pageName(), "pageArray")
        window.sidebar.openPageDeviceSettings()
        compare(pageName(), "pageSettings")
    }

    // "Scan for new devices" while a controller does not answer holds the window's thread for that
    // controller's time-out: the menu is closed on screen first, a frame without it swapped to the
    // screen before the scan begins to wait.
    function test_5_theScanForNewDevicesClosesTheMenuOnScreenBeforeItWaits() {
        selectDevice(twoBaySerial)
        verify(TestMachine.setControllerAnswering(enclosureSerial, false))
        // Each frame swapped to the screen: whether it showed the menu, and how long the window's
        // thread had waited on the machine's clock by then.
        var frames = []
        function noteFrame() {
            var screen = window.screenLoader.item
            frames.push({ menuDrawn: !!screen && screen.hamburgerButton.menu.visible, waitedMs: TestClock.threadMs() })
        }
        window.frameSwapped.connect(noteFrame)
        try {
            openMenu()
            window.update()
            tryVerify(function () { return frames.length > 0 && frames[frames.length - 1].menuDrawn }, 5000,
                      "the menu is on screen")
            waitForRendering(window.contentItem)
            snapshot("device-menu-before-scan.png")
            var clickedAt = frames.length
            var before = TestClock.threadMs()
            mouseClick(findChild(hamburger().menu, "rescanRow"))
            tryVerify(function () { return TestClock.threadMs() > before }, 5000, "the scan waits for the silent controller")
            var beforeTheScan = frames.slice(clickedAt).filter(function (frame) { return frame.waitedMs === before })
            verify(beforeTheScan.length > 0, "a frame is swapped between the click and the scan")
            verify(!beforeTheScan[beforeTheScan.length - 1].menuDrawn, "the last frame before the scan shows no menu")
        } finally {
            window.frameSwapped.disconnect(noteFrame)
        }

        // Answering again, chosen, and scanned for with the menu closed (nothing on the screen to
        // change), it shows its arrays again.
        verify(TestMachine.setControllerAnswering(enclosureSerial, true))
        selectDevice(enclosureSerial)
        hamburger().rescan()
        tryVerify(function () {
            pollEvents()
            return AdapterListModel.currentDeviceAnswers
        }, 10000, "the scan finds it answering")
        tryVerify(function () { return PackageVDListModel.count === 2 }, 5000, "its arrays show again")
    }

    // Pictures to look at only: the window at 1440×900 too, and both sizes in German.
    function picturesInOtherSizesAndLanguage(name) {
        if (screenshotFolder === "")
            return
        var english = LanguageListModel.currentIndex
        var german = -1
        for (var row = 0; row < LanguageListModel.count; ++row) {
            if (LanguageListModel.get(row, "languageName") === "Deutsch")
                german = row
        }
        verify(german >= 0)
        var sizes = [[1440, 900], [960, 536]]
        var languages = [[english, "en"], [german, "de"]]
        for (var l = 0; l < languages.length; ++l) {
            // As the settings page does: the screen is made anew in the language chosen.
            LanguageListModel.currentIndex = languages[l][0]
            window.resetScreenIndex()
            for (var i = 0; i < sizes.length; ++i) {
                window.width = sizes[i][0]
                window.height = sizes[i][1]
                tryCompare(window.screenLoader, "status", Loader.Ready)
                wait(50)
                waitForRendering(window.contentItem)
                snapshot(name + "-" + languages[l][1] + "-" + sizes[i][0] + "x" + sizes[i][1] + ".png")
            }
        }
        LanguageListModel.currentIndex = english
        window.resetScreenIndex()
        tryCompare(window.screenLoader, "status", Loader.Ready)
        waitForRendering(window.contentItem)
    }

    // One user action that meets the stopped current controller waits for it once. "Scan for new
    // devices" right after it stopped: the scan asks it and waits out its time-out, and the
    // refresh, the page and the polls after the scan ask it nothing more. "Identify" sent to it:
    // the request waits out its time-out, and the poll and the refresh after it wait for nothing.
    function test_6_aUserActionThatMeetsTheStoppedControllerWaitsForItOnce() {
        selectDevice(enclosureSerial)
        verify(AdapterListModel.currentDeviceAnswers)
        verify(TestMachine.setControllerAnswering(enclosureSerial, false))
        var before = TestClock.threadMs()
        hamburger().rescan()
        tryVerify(function () { return !AdapterListModel.currentDeviceAnswers }, 5000, "the scan meets it stopped")
        for (var poll = 0; poll < 3; ++poll) {
            pollEvents()
            wait(20)
        }
        compare(TestClock.threadMs() - before, requestTimeOutMs, "the scan and what followed it")
        verify(adapterRow(enclosureSerial) >= 0, "it stays listed")
        compare(AdapterListModel.currentItem.serial, enclosureSerial, "and chosen")
        tryCompare(testCase, "pageNameNow", "pageOverviewNotAnswering")

        // The scan left it without a number, which the probe cannot ask: the user's next scan
        // finds it answering.
        verify(TestMachine.setControllerAnswering(enclosureSerial, true))
        hamburger().rescan()
        tryVerify(function () {
            pollEvents()
            return AdapterListModel.currentDeviceAnswers
        }, 10000, "the scan finds it answering")
        tryVerify(function () { return PackageVDListModel.count === 2 }, 5000, "its arrays show again")
        verify(TestMachine.setControllerAnswering(enclosureSerial, false))
        before = TestClock.threadMs()
        hamburger().sendUserRequest(enclosureSerial, 1, EnumTypes.OEMValue_UserReqIdentify, false)
        for (poll = 0; poll < 3; ++poll) {
            pollEvents()
            wait(20)
        }
        compare(TestClock.threadMs() - before, requestTimeOutMs, "the request and what followed it")
        verify(!AdapterListModel.currentDeviceAnswers)
        compare(AdapterListModel.currentItem.serial, enclosureSerial)
        answersAgain()
    }

    readonly property string pageNameNow: pageName()
}

import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10
import UserPaths 1.0

// The demo machine's devices answering slowly, in the program's own window: a controller that
// takes its time over every request, and a two-bay enclosure whose answer to one read comes later
// than the program waits for it. The window never waits for the other devices when the device
// menu opens, and the two-bay's Modify dialog offers nothing on an answer that never came. The
// tests run in the order of their names and change the machine.
TestCase {
    id: testCase
    name: "SlowDevices"
    when: windowShown

    property var window: null
    readonly property string enclosureSerial: "HXV24A000173"
    readonly property string twoBaySerial: "ALD2B0004127"
    // Two frames at 60 frames a second.
    readonly property real twoFramesMs: 2 * 1000 / 60
    // The VD events the event list announced, as their texts.
    property var arrayEventTexts: []

    // Follows the event list once the back end has made it.
    Connections {
        id: arrayEvents
        target: null
        function onNewEventFound(item) {
            if (item && item.evtClass === EnumTypes.EvtClass_VD)
                testCase.arrayEventTexts = testCase.arrayEventTexts.concat([item.description])
        }
    }

    function fileName(url) { return String(url).replace(/^.*\//, "") }
    function page() { return window.sidebar.pageLoader.item }
    function wizard() { return window.wizardLoader.item }
    function wizardName() { return wizard() ? fileName(window.wizardLoader.source) : "" }
    function hamburger() { return window.screenLoader.item.hamburgerButton }
    function statusBar() { return window.screenLoader.item.statusBar }
    function pollEvents() {
        NotificationReceiver.fetchAllEvents()
        wait(0)
    }
    function timePasses(seconds) {
        verify(TestClock.advanceSeconds(seconds))
        pollEvents()
    }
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
    function closePopups() {
        while (window.popupLoader.item) {
            window.popupLoader.closePopup()
            wait(0)
        }
    }
    function settled(dialog) {
        verify(dialog)
        dialog.animatedResizing = false
        tryVerify(function () { return !dialog.animationRunning })
        wait(20)
        return dialog
    }
    function wizardPage(objectName) {
        var dialog = settled(wizard())
        tryVerify(function () { return dialog.currentPage !== null && !dialog.animationRunning })
        compare(dialog.currentPage.objectName, objectName)
        return dialog.currentPage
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
        var children = findChild(hamburger(), "deviceMenu").frame.contentHolder.children[0].children
        for (var i = 0; i < children.length; ++i) {
            if (children[i].device !== undefined)
                rows[children[i].device.serial] = children[i]
        }
        return rows
    }
    // The position of a level among the Modify dialog's layouts.
    function levelIndex(choose, type) {
        var items = choose.proxy.supportRAIDMode
        for (var i = 0; i < items.length; ++i) {
            if (items[i].type === type)
                return i
        }
        return -1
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
        findChild(window.mailServerCheckDelay, "delayClock").startedAt = 0
        window.delayedStartupCheck()
        closePopups()
        arrayEvents.target = EventListModel
    }
    // Whatever a test left open, as if it failed half-way, is closed before the next.
    function cleanup() {
        TestMachine.setControllerAnswerDelay(0)
        if (wizard())
            wizard().closeWizard()
        tryVerify(function () { return wizard() === null })
        closePopups()
    }
    function cleanupTestCase() {
        TestMachine.setControllerAnswerDelay(0)
        DiskFormatter.cancelAll()
        if (window) {
            window.close()
            window.destroy()
        }
    }

    // Opens the device menu with a click, as the user does: it shows at once, the window having
    // waited for no device and the controllers asked nothing.
    function openMenuAtOnce() {
        var menu = hamburger()
        var requests = TestMachine.controllerRequests()
        var waitedBefore = TestClock.threadMs()
        mouseClick(findChild(menu, "nameLabel"))
        verify(findChild(menu, "deviceMenu").showing, "the menu opens on the click")
        var waitedMs = TestClock.threadMs() - waitedBefore
        verify(waitedMs < twoFramesMs, "the window waited " + waitedMs + " ms for devices as the menu opened")
        compare(TestMachine.controllerRequests() - requests, 0, "the opening asks the controller nothing")
        tryCompare(findChild(menu, "deviceMenu"), "heightFactor", 1)
        return menuRows()
    }
    function closeMenu() {
        hamburger().toggleMenu()
        verify(!findChild(hamburger(), "deviceMenu").showing)
    }

    // The controller turns slow while its array page is open: every request is answered in 3 s,
    // inside the transport's time-out. It is no controller that does not answer: poll after poll
    // (each waits for its own requests, every one answered) the page keeps its arrays, the overview
    // shows them, and so does the array page opened again, after a full refresh too.
    function test_0_aSlowControllerKeepsItsPages() {
        selectDevice(enclosureSerial)
        tryVerify(function () { return PackageVDListModel.count === 2 }, 5000, "the demo arrays")
        window.sidebar.openPageArray(0)
        compare(page().objectName, "pageArray")
        verify(TestMachine.setControllerAnswerDelay(3000))
        for (var poll = 0; poll < 6; ++poll) {
            verify(TestClock.advanceSeconds(5))
            // The poll itself; the program's other timers the five seconds made due (the buzzer's
            // poll, one request of its own) run after it.
            var before = TestClock.threadMs()
            NotificationReceiver.fetchAllEvents()
            var waited = TestClock.threadMs() - before
            wait(0)
            verify(waited > 0 && waited % 3000 === 0, "poll " + poll + " waited " + waited + " ms on the window's thread")
            compare(PackageVDListModel.count, 2, "poll " + poll)
            compare(page().objectName, "pageArray")
            compare(AdapterListModel.currentItem.serial, enclosureSerial, "slow is not silent")
        }
        window.sidebar.openPageOverview()
        compare(page().objectName, "pageOverview")
        compare(PackageVDListModel.count, 2)
        App.fetchAll()
        wait(0)
        timePasses(5)
        window.sidebar.openPageArray(0)
        compare(page().objectName, "pageArray")
        compare(PackageVDListModel.count, 2)
        compare(AdapterListModel.currentItem.serial, enclosureSerial)
        waitForRendering(window.contentItem)
        snapshot("slow-controller-array-page.png")
        verify(TestMachine.setControllerAnswerDelay(0))
        timePasses(5)
    }

    // "Scan for new devices" is one refresh of the device list, arrays and disks, as App.fetchAll()
    // makes, and the screen made anew: at 500 ms a request it asks the controller no more and holds
    // the window's thread no longer than those two do, each on its own.
    function test_0b_theScanForNewDevicesIsOneRefresh() {
        selectDevice(enclosureSerial)
        pollEvents()
        wait(20)
        verify(TestMachine.setControllerAnswerDelay(500))
        // What `work` asks of the controller and how long it holds the window's thread, once the
        // turns it queued have run and `done` holds. No timer runs meanwhile: the program's timed
        // polls, made due by the answers' time, are no part of the work.
        function cost(work, done) {
            var requests = TestMachine.controllerRequests()
            var before = TestClock.threadMs()
            work()
            TestMachine.runQueuedWork()
            verify(done())
            return { requests: TestMachine.controllerRequests() - requests, ms: TestClock.threadMs() - before }
        }
        var screen = window.screenLoader.item
        function screenMadeAnew() {
            return window.screenLoader.status === Loader.Ready && window.screenLoader.item !== screen
        }
        var refresh = cost(function () { App.fetchAll() }, function () { return true })
        var newScreen = cost(function () { window.resetScreenIndex() }, screenMadeAnew)
        verify(refresh.requests > 0 && newScreen.requests > 0, JSON.stringify([refresh, newScreen]))

        screen = window.screenLoader.item
        var scan = cost(function () { hamburger().rescan() }, screenMadeAnew)
        var most = { requests: refresh.requests + newScreen.requests, ms: refresh.ms + newScreen.ms }
        verify(scan.requests <= most.requests, "the scan asked " + scan.requests + " requests, the refresh and the screen "
               + refresh.requests + " and " + newScreen.requests)
        verify(scan.ms <= most.ms, "the scan held the window " + scan.ms + " ms, the refresh and the screen "
               + refresh.ms + " and " + newScreen.ms)
        compare(PackageVDListModel.count, 2)
        verify(TestMachine.setControllerAnswerDelay(0))
    }

    // The controller takes 20 ms over every request. The menu opens on the click, asking no device
    // anything, and the opening selects no other device.
    function test_1_theDeviceMenuOpensAtOnceWhileTheControllerIsSlow() {
        selectDevice(twoBaySerial)
        verify(TestMachine.setControllerAnswerDelay(20))
        var rows = openMenuAtOnce()
        verify(rows[twoBaySerial] !== undefined && rows[enclosureSerial] !== undefined, "a row per device")
        waitForRendering(window.contentItem)
        snapshot("device-menu-slow-controller.png")
        compare(AdapterListModel.currentItem.serial, twoBaySerial, "the opening selects no other device")
        closeMenu()
        verify(TestMachine.setControllerAnswerDelay(0))
    }

    // The two-bay answers the read of its RAID byte later than the program waits, once, as a
    // loaded machine made it do. The layout asked with that read got no layout from the enclosure
    // and is not offered, but the dialog has every answer at once and waits for none; opened
    // again, with the enclosure answering in time, it offers the layouts with their sizes.
    function test_2_theTwoBayModifyAnswersAtOnceAndOffersTheLayoutsWhenOpenedAgain() {
        selectDevice(twoBaySerial)
        verify(TestMachine.slowTwoBayAnswers(twoBaySerial, [0x01], 300, 1))
        mouseClick(findChild(page(), "createArrayButton"))
        compare(wizardName(), "ModifyArrayWizardBivane.qml")
        var choose = wizardPage("chooseRAIDPhaseBivane")
        tryVerify(function () {
            return findChild(choose.selector, "raidButton2") !== null && findChild(choose.selector, "raidButton3") === null
        }, 5000, "every layout answered")
        var raid0 = levelIndex(choose, EnumTypes.RAID_0)
        var raid1 = levelIndex(choose, EnumTypes.RAID_1)
        var jbod = levelIndex(choose, EnumTypes.RAID_JBOD)
        verify(raid0 >= 0 && raid1 >= 0 && jbod >= 0, "the enclosure's three layouts")
        verify(!choose.rightButton.enabled, "nothing chosen yet")
        waitForRendering(window.contentItem)
        snapshot("twobay-modify-late-answer.png")
        wizard().closeWizard()
        tryVerify(function () { return wizard() === null })

        mouseClick(findChild(page(), "createArrayButton"))
        choose = wizardPage("chooseRAIDPhaseBivane")
        tryVerify(function () {
            return findChild(choose.selector, "raidButton2") !== null && findChild(choose.selector, "raidButton3") === null
        }, 5000, "every layout answered")
        wait(20)
        verify(findChild(choose.selector, "raidButton" + raid0).enabled, "RAID 0 is offered")
        verify(findChild(choose.selector, "raidButton" + raid1).enabled, "the present layout too")
        verify(findChild(choose.selector, "raidButton" + jbod).enabled, "JBOD is offered")
        verify(choose.proxy.pdSizeAvailable, "with the sizes")
        mouseClick(findChild(choose.selector, "raidButton" + raid0))
        verify(choose.rightButton.enabled)
        compare(choose.proxy.futureRAID.type, EnumTypes.RAID_0)
        wizard().closeWizard()
        tryVerify(function () { return wizard() === null })
    }

    // A change to RAID 0: the enclosure makes it, and its answer to the read of the new layout
    // comes late once. The change ends at the level chosen, and says so.
    function test_3_aTwoBayChangeEndsAtTheLevelChosen() {
        selectDevice(twoBaySerial)
        compare(Number(PackageVDListModel.get(0, "raid")), EnumTypes.RAID_1)
        mouseClick(findChild(page(), "createArrayButton"))
        var choose = wizardPage("chooseRAIDPhaseBivane")
        var raid0 = levelIndex(choose, EnumTypes.RAID_0)
        tryVerify(function () {
            return choose.selector.enabled && findChild(choose.selector, "raidButton" + raid0).enabled
        })
        mouseClick(findChild(choose.selector, "raidButton" + raid0))
        mouseClick(choose.rightButton)
        var naming = wizardPage("chooseNamePhaseBivane")
        verify(!naming.secondName.visible, "one volume for RAID 0")
        mouseClick(naming.rightButton)
        mouseClick(wizardPage("confirmationPhaseBivane").rightButton)
        // The enclosure's events are read as the clock moves, a second at a time.
        for (var second = 0; second < 3 && !waitFor(function () {
            pollEvents()
            return wizardName() === "ModifyRAIDRequest.qml"
        }, 2000); ++second)
            verify(TestClock.advanceSeconds(1))
        compare(wizardName(), "ModifyRAIDRequest.qml", "the enclosure asks for its button")
        // The user at the desk presses it; the enclosure then makes the array anew.
        timePasses(6)
        tryVerify(function () {
            pollEvents()
            return TestMachine.twoBayAcknowledge(twoBaySerial) === 2
        }, 10000, "the press is taken")
        tryVerify(function () {
            pollEvents()
            return wizardName() !== "ModifyRAIDRequest.qml"
        }, 10000, "the press confirms the change")
        arrayEventTexts = []
        // Its layout, read back once the enclosure reports the change done, comes late once.
        verify(TestMachine.slowTwoBayAnswers(twoBaySerial, [0x01], 300, 1))
        tryVerify(function () {
            timePasses(2)
            return TestMachine.twoBayAcknowledge(twoBaySerial) === 0
        }, 20000, "the enclosure ends the change")
        compare(TestMachine.twoBayRaidByte(twoBaySerial), 0, "the enclosure made RAID 0")
        tryVerify(function () {
            pollEvents()
            return arrayEventTexts.some(function (text) { return text.indexOf("modified to") >= 0 })
        }, 10000, "the change is announced")
        var announced = arrayEventTexts.filter(function (text) { return text.indexOf("modified to") >= 0 })
        verify(announced[announced.length - 1].indexOf("RAID 0") >= 0, announced.join(" | "))
        tryVerify(function () {
            pollEvents()
            return PackageVDListModel.count === 1
        }, 10000)
        compare(Number(PackageVDListModel.get(0, "raid")), EnumTypes.RAID_0, "the array shows the level chosen")
        closePopups()
        DiskFormatter.cancelAll()
    }
}

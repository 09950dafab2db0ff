import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10
import UserPaths 1.0

// The demo machine's controller in the program's own window when it does not answer. The window
// waits for it once, asks it nothing more, and, the scans leaving it out, lists it no more; a probe
// period later the scan asks it again and lists it once it answers. The tests run in the order of
// their names and change the machine.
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
    // From a request that went unanswered to the controller's probe, and a second more.
    readonly property int probePeriodS: 31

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
        var children = findChild(hamburger(), "deviceMenu").frame.contentHolder.children[0].children
        for (var i = 0; i < children.length; ++i) {
            if (children[i].device !== undefined)
                rows[children[i].device.serial] = children[i]
        }
        return rows
    }
    function openMenu() {
        var menu = hamburger()
        mouseClick(findChild(menu, "nameLabel"))
        verify(findChild(menu, "deviceMenu").showing, "the menu opens on the click")
        tryCompare(findChild(menu, "deviceMenu"), "heightFactor", 1)
        return menuRows()
    }
    function closeMenu() {
        hamburger().toggleMenu()
        verify(!findChild(hamburger(), "deviceMenu").showing)
    }
    // What the window's thread has waited for on the machine's clock while `work` ran.
    function waitedMs(work) {
        var before = TestClock.threadMs()
        work()
        return TestClock.threadMs() - before
    }
    // The controller answers again: the first scan a probe period after its request went unanswered
    // asks it, and the event poll that makes it brings it back to the list.
    function answersAgain() {
        verify(TestMachine.setControllerAnswering(enclosureSerial, true))
        verify(TestClock.advanceSeconds(probePeriodS))
        tryVerify(function () {
            pollEvents()
            closePopups()
            return adapterRow(enclosureSerial) >= 0
        }, 10000, "the controller is listed again")
    }
    // The controller stopped: it leaves the list, and the two-bay is current.
    function leavesTheList() {
        tryVerify(function () { return adapterRow(enclosureSerial) < 0 }, 5000, "it leaves the list")
        tryVerify(function () { return AdapterListModel.currentItem && AdapterListModel.currentItem.serial === twoBaySerial },
                  5000, "the two-bay is current")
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
    }
    function cleanup() {
        closePopups()
        if (findChild(hamburger(), "deviceMenu").showing)
            closeMenu()
    }
    function cleanupTestCase() {
        TestMachine.setControllerAnswering(enclosureSerial, true)
        if (window) {
            window.close()
            window.destroy()
        }
    }

    // The current controller stops answering: the event poll whose scan meets it waits its request's
    // time-out, once; the scans leave it out from then on, so it leaves the list and the two-bay is
    // current, and nothing the user does waits for it or asks it anything. Once it answers, its
    // probe finds it so and it is listed again, its arrays as they were.
    function test_1_aCurrentControllerThatStopsAnsweringIsWaitedForOnce() {
        selectDevice(enclosureSerial)
        window.sidebar.openPageDeviceSettings()
        compare(pageName(), "pageSettings")
        verify(TestMachine.setControllerAnswering(enclosureSerial, false))

        var waited = waitedMs(pollEvents)
        compare(waited, requestTimeOutMs, "the poll's scan waited for it")
        leavesTheList()

        var requests = TestMachine.controllerRequests()
        waited = waitedMs(function () {
            for (var i = 0; i < 3; ++i)
                pollEvents()
            window.sidebar.openPageOverview()
            openMenu()
            closeMenu()
            AdapterListModel.fetchAll()
        })
        verify(waited < twoFramesMs, "the window waited " + waited + " ms for the silent controller")
        compare(TestMachine.controllerRequests() - requests, 0, "the controller is asked nothing")

        answersAgain()
        selectDevice(enclosureSerial)
        tryVerify(function () { return PackageVDListModel.count === 2 }, 5000, "its arrays show again")
    }

    // "Identify" sent to the stopped current controller: the request waits out its time-out, and the
    // polls and the refresh after it wait for nothing.
    function test_2_aUserActionThatMeetsTheStoppedControllerWaitsForItOnce() {
        selectDevice(enclosureSerial)
        verify(TestMachine.setControllerAnswering(enclosureSerial, false))
        var before = TestClock.threadMs()
        hamburger().sendUserRequest(enclosureSerial, 1, EnumTypes.OEMValue_UserReqIdentify, false)
        for (var poll = 0; poll < 3; ++poll) {
            pollEvents()
            wait(20)
        }
        leavesTheList()
        compare(TestClock.threadMs() - before, requestTimeOutMs, "the request and what followed it")
        answersAgain()
    }

    readonly property string pageNameNow: pageName()
}

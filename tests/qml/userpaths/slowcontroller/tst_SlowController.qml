import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10
import UserPaths 1.0

// The demo machine's controller turning slow, in the program's own window on the real clock: every
// request answered in half a second, inside the transport's time-out (a disk event that changes the
// disk list has every disk read again, some hundred requests on this machine). A controller that answers is read as
// ever, on the window's thread: each page shows its arrays as it has them, and each disk event it
// queues is announced by one of the next two event polls the program makes by itself.
TestCase {
    id: testCase
    name: "SlowController"
    when: windowShown

    property var window: null
    readonly property string enclosureSerial: "HXV24A000173"
    // A request of the controller's, and how long a page's reads of it are waited for: a page
    // takes up to some 30 requests, and the program's own polls take their turns meanwhile.
    readonly property int requestMs: 500
    readonly property int pageReadMs: 180000
    // The event polls the program made by itself since the test began (its timer's timeouts), and
    // the disk events it announced.
    property int polls: 0
    property var diskEventPolls: []

    Connections {
        id: polling
        target: null
        function onTimeout() { testCase.polls += 1 }
    }
    Connections {
        id: announcements
        target: null
        function onNewEventFound(item) {
            if (item && item.evtClass === EnumTypes.EvtClass_HD)
                testCase.diskEventPolls = testCase.diskEventPolls.concat([testCase.polls])
        }
    }

    function page() { return window.sidebar.pageLoader.item }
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
    // Opens a page through the side bar and waits until it shows, its reads of the slow
    // controller done.
    function open(opening, objectName) {
        opening()
        tryVerify(function () { return page() !== null && page().objectName === objectName }, pageReadMs,
                  "the page " + objectName)
        waitForRendering(window.contentItem)
    }
    function arraysShown(where) {
        compare(PackageVDListModel.count, 2, "the arrays on " + where)
        compare(String(PackageVDListModel.get(0, "name")) + "," + String(PackageVDListModel.get(1, "name")),
                "Media,Projects", "the arrays on " + where)
        compare(AdapterListModel.currentItem.serial, enclosureSerial, "slow is not silent, on " + where)
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: 960, height: 536 })
        waitForRendering(window.contentItem)
        tryVerify(function () { return window.screenLoader.item !== null }, 10000, "the back end starts")
        tryVerify(function () { return PackageVDListModel.count === 2 }, 10000, "the demo arrays are read")
        window.mailServerCheckDelay.running = false
        findChild(window.mailServerCheckDelay, "delayClock").startedAt = 0
        window.delayedStartupCheck()
        closePopups()
        compare(AdapterListModel.currentItem.serial, enclosureSerial)
        polling.target = TestMachine.eventPollTimer()
        announcements.target = EventListModel
    }
    function cleanupTestCase() {
        TestMachine.setControllerAnswerDelay(0)
        if (window) {
            window.close()
            window.destroy()
        }
    }

    // The pages the user goes through, each with what it shows.
    readonly property var pages: [
        { open: function () { window.sidebar.openPageOverview() }, name: "pageOverview", where: "the overview" },
        { open: function () { window.sidebar.openPageArray(1) }, name: "pageArray", where: "an array's page" },
        { open: function () { window.sidebar.openPageAssignedDisk(0) }, name: "pageDisk", where: "a disk's page" },
        { open: function () { window.sidebar.openPageOverview() }, name: "pageOverview", where: "the overview again" }
    ]

    function test_aSlowControllerKeepsItsArraysAndItsEventsComeWithinTwoPolls() {
        verify(TestMachine.setControllerAnswerDelay(requestMs))
        for (var i = 0; i < pages.length; ++i) {
            open(pages[i].open, pages[i].name)
            arraysShown(pages[i].where)
            if (pages[i].name === "pageArray")
                snapshot("slow-controller-array-page.png")
        }

        // Two disk events queued now: the program's own polls announce each within two polls.
        diskEventPolls = []
        var queuedAt = polls
        verify(TestMachine.postDiskEvents(2))
        tryVerify(function () { return diskEventPolls.length >= 2 }, 4 * (5000 + requestMs) + pageReadMs,
                  "the disk events are announced")
        for (i = 0; i < diskEventPolls.length; ++i)
            verify(diskEventPolls[i] - queuedAt <= 2,
                   "a disk event announced at poll " + (diskEventPolls[i] - queuedAt) + " after it was queued")
        arraysShown("the overview after the polls")
        compare(page().objectName, "pageOverview")
        snapshot("slow-controller-overview.png")
        // Its own polls keep the window busy while it is slow: it answers at once again before
        // the test ends.
        verify(TestMachine.setControllerAnswerDelay(0))
    }
}

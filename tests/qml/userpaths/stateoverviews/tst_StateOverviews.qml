import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10
import UserPaths 1.0

// The overview that stands for the demo controller while it cannot be managed, reached as the user
// reaches it: asleep from the device menu. It is read at the window's smallest size and at a larger
// one, shown while the window is resized and made anew at that size, and the run fails on any QML
// warning, a binding loop of the page's size included. Each case leaves the controller as it found
// it.
TestCase {
    id: testCase
    name: "StateOverviews"
    when: windowShown

    property var window: null
    readonly property string enclosureSerial: "HXV24A000173"
    readonly property var sizes: [[960, 536], [1280, 800]]

    function page() { return window && window.sidebar && window.sidebar.pageLoader ? window.sidebar.pageLoader.item : null }
    function pageName() { return page() ? page().objectName : "" }
    function hamburger() { return window.screenLoader.item.hamburgerButton }
    function wizard() { return window.wizardLoader.item }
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

    function initTestCase() {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: sizes[0][0], height: sizes[0][1] })
        waitForRendering(window.contentItem)
        tryVerify(function () { return window.screenLoader.item !== null }, 5000, "the back end starts")
        window.update()
        waitForRendering(window.contentItem)
        tryVerify(function () { return PackageVDListModel.count === 2 }, 5000, "the demo arrays are read")
        window.mailServerCheckDelay.running = false
        findChild(window.mailServerCheckDelay, "delayClock").startedAt = 0
        window.delayedStartupCheck()
        closePopups()
        compare(AdapterListModel.currentItem.serial, enclosureSerial, "the controller is current")
    }
    function cleanupTestCase() {
        TestMachine.setControllerAnswering(enclosureSerial, true)
        TestMachine.setControllerLowPower(enclosureSerial, false)
        if (window) {
            window.close()
            window.destroy()
        }
    }

    // The user puts the controller to sleep from the device menu and confirms. A controller that
    // does not act at once is looked at again a while later, which makes the screen anew: the
    // page is read after that.
    function putToSleep() {
        var adapter = AdapterListModel.currentItem
        verify(adapter.supportLowPowerMode)
        var lookedAtAgain = !adapter.supportOEMCommandImmediatelyExecuting
        var screen = window.screenLoader.item
        hamburger().sleep(adapter)
        var dialog = wizard()
        verify(dialog)
        dialog.animatedResizing = false
        tryVerify(function () { return dialog.currentPage !== null && !dialog.animationRunning })
        verify(findChild(dialog.currentPage, "question"), "the question before the sleep")
        mouseClick(dialog.currentPage.leftButton)
        if (lookedAtAgain)
            tryVerify(function () { return window.screenLoader.item !== screen }, 10000, "the look after the sleep")
    }
    // A push on the controller's power button wakes it; the user's scan for devices finds it so.
    function wake() {
        verify(TestMachine.setControllerLowPower(enclosureSerial, false))
        hamburger().rescan()
    }

    // The page as the user reads it: the description whole (no line cut, none wider than its box),
    // inside the page, below the band and clear of the page's foot, with no scrolling.
    function readsWhole(data, where) {
        var shown = page()
        var band = findChild(shown, data.band)
        var description = findChild(shown, data.description)
        verify(band && band.visible, where + ": the band")
        verify(description.text.indexOf(data.says) >= 0, where + ": " + description.text)
        var box = description.mapToItem(shown, 0, 0, description.width, description.height)
        var bandBox = band.mapToItem(shown, 0, 0, band.width, band.height)
        verify(box.x >= 0 && box.x + box.width <= shown.width, where + ": within the page's width " + JSON.stringify(box))
        verify(box.y >= bandBox.y + bandBox.height, where + ": below the band")
        verify(box.y + box.height <= shown.height, where + ": above the page's foot " + JSON.stringify(box))
        verify(description.contentWidth <= description.width + 1, where + ": no line wider than the text's box")
        verify(description.contentHeight <= description.height + 1, where + ": every line shown")
        verify(!shown.flickable.interactive || shown.bodyHeight <= shown.height, where + ": no scrolling")
    }

    function test_theControllersStateOverview_data() {
        return [
            { tag: "asleep", page: "pageOverviewLowPower", band: "lowPowerBand", description: "lowPowerDescription",
              says: "is in idle mode", enter: putToSleep, leave: wake }
        ]
    }
    function test_theControllersStateOverview(data) {
        var tag = data.tag.replace(/ /g, "-")
        data.enter()
        tryVerify(function () { return pageName() === data.page }, 10000, "the overview " + data.page)
        for (var i = 0; i < sizes.length; ++i) {
            var size = sizes[i][0] + "x" + sizes[i][1]
            // Resized while the page is shown...
            window.width = sizes[i][0]
            window.height = sizes[i][1]
            waitForRendering(window.contentItem)
            readsWhole(data, size + " resized")
            // ...with the whole screen made anew at that size, as a scan or a change of language
            // makes it...
            window.resetScreenIndex()
            tryCompare(window.screenLoader, "status", Loader.Ready)
            compare(pageName(), data.page)
            waitForRendering(window.contentItem)
            readsWhole(data, size + " screen made anew")
            // ...and the page alone, as the user comes back to the overview.
            window.sidebar.openPageApplicationSettings()
            compare(pageName(), "pageApplicationSettings")
            window.sidebar.openPageOverview()
            compare(pageName(), data.page)
            waitForRendering(window.contentItem)
            readsWhole(data, size + " page made anew")
            snapshot("controller-" + tag + "-" + size + ".png")
        }
        window.width = sizes[0][0]
        window.height = sizes[0][1]

        data.leave()
        tryVerify(function () {
            pollEvents()
            return pageName() === "pageOverview"
        }, 10000, "the arrays' overview once the controller is back")
        tryCompare(PackageVDListModel, "count", 2)
    }
}

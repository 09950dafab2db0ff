import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import FrameFakes 1.0

// A test case over the real main window and the fake back end: every test starts from reset fakes
// and settings that queue no start-up notices, and gets a fresh window from openWindow().
TestCase {
    id: testCase
    when: windowShown

    property var window: null
    property double fakeNow: 1000

    SettingsManager { id: uiSettings }
    property alias uiSettings: uiSettings

    // Each test case may add its own set-up here.
    function setUp() {}

    function init() {
        App.reset()
        AdapterListModel.reset()
        PackageVDListModel.clear()
        PackageVDListModel.currentItem = null
        DiskFormatter.reset()
        ActualVersionHelper.reset()
        NotificationReceiver.fetches = 0
        FakeAuthState.isCurrentUserAnAdmin = true
        FakeAuthState.authenticated = false
        FakeAuthState.attempts = []
        FakeBuzzer.reset()
        LogUI.clear()
        uiSettings.dataUsePoliciesAccepted = true
        uiSettings.showDisableSchedulingPopup = false
        uiSettings.showRequestPermissionPopup = false
        setUp()
    }
    function cleanup() {
        if (window) {
            window.close()
            window.destroy()
            window = null
        }
    }
    // `beforeShown`: return before the window is rendered, while self-closing popups still wait.
    function openWindow(beforeShown) {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { visible: true, width: 1200, height: 900 })
        verify(window)
        // The delay runs on the test's clock from the first showing on.
        startupDelayClock().now = function () { return testCase.fakeNow }
        startupDelayClock().startedAt = fakeNow
        if (beforeShown)
            return window
        // Clicks reach the window once it is on screen.
        waitForRendering(window.contentItem)
        window.update()
        waitForRendering(window.contentItem)
        return window
    }
    // The start-up delay's start and clock, which the test sets and ticks by hand.
    function startupDelayClock() {
        return findChild(window.mailServerCheckDelay, "delayClock")
    }
    function fileName(url) {
        return String(url).replace(/^.*\//, "")
    }
    function screenName() {
        return window.screenLoader.item ? fileName(window.screenLoader.source) : ""
    }
    function popupName() {
        return window.popupLoader.item ? fileName(window.popupLoader.source) : ""
    }
    function wizardName() {
        return window.wizardLoader.item ? fileName(window.wizardLoader.source) : ""
    }
    function queuedNames() {
        return window.popupLoader.queue.map(function (p) { return fileName(p.url) })
    }
    function stubUrl(name) {
        // Any loadable file stands for a popup or wizard; the loaders only care for its name.
        return "qrc:///qml/" + name
    }
    function screen() {
        return window.screenLoader.item
    }
}

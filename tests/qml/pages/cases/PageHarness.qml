import QtQuick 2.15
import QtQuick.Window 2.15
import KelvorQml 2.10

// The main window as the pages see it: its loaders, the popup queue, showWizard, the sidebar's
// page openers and the messenger, each keeping what it was asked to do. The loaders live in a window
// of their own that each test file closes at its end: a test view that goes while it still draws
// pictures keeps them alive past the end of the program.
Item {
    id: window

    readonly property Item mainApplicationWindow: window
    property Window pageWindow: pageWindowComponent.createObject(window)
    // Set once a closed page window is really gone (its deletion waits for the event loop).
    property bool pageWindowGone: false
    readonly property Item pageLoader: pageWindow ? pageWindow.pageLoader : null
    readonly property Item wizardLoader: pageWindow ? pageWindow.wizardLoader : null
    readonly property Item popupLoader: pageWindow ? pageWindow.popupLoader : null
    readonly property alias sidebar: sidebar
    readonly property alias messenger: messenger
    property var shownWizards: []
    property int resetScreenCalls: 0

    width: 1024
    height: 800

    function showWizard(url, props) {
        var list = shownWizards.slice()
        list.push({ url: String(url), props: props || {} })
        shownWizards = list
        wizardLoader.setSource(url, props || {})
    }
    function resetScreenIndex() { resetScreenCalls += 1 }
    function load(url, props) {
        pageLoader.setSource(url, props || {})
        return pageLoader.item
    }
    function lastWizardUrl() {
        return shownWizards.length > 0 ? shownWizards[shownWizards.length - 1].url : ""
    }
    function closeWindow() {
        if (pageWindow) {
            pageWindowGone = false
            pageWindow.destroy()
            pageWindow = null
        }
    }
    function reset() {
        if (!pageWindow)
            pageWindow = pageWindowComponent.createObject(window)
        pageLoader.source = ""
        // As the window does when it takes a dialog away.
        if (wizardLoader.item && typeof wizardLoader.item.completePageMove === "function")
            wizardLoader.item.completePageMove()
        wizardLoader.source = ""
        popupLoader.source = ""
        popupLoader.queue = []
        popupLoader.shown = []
        shownWizards = []
        resetScreenCalls = 0
        sidebar.calls = []
        App.reset()
        PackageVDListModel.reset()
        PDListModel.reset()
        AdapterListModel.currentItem = null
        NotificationReceiver.fetchResult = false
        NotificationReceiver.fetchCalls = 0
        FakeRows.reset()
        LogUI.clear()
    }

    Item {
        id: sidebar
        width: 0
        property var calls: []
        function record(name, index) {
            var list = calls.slice()
            list.push(name + " " + index)
            calls = list
        }
        function openPageFreeDisk(index) { record("openPageFreeDisk", index) }
        function openPageGlobalSpare(index) { record("openPageGlobalSpare", index) }
        function openPageAssignedDisk(index) { record("openPageAssignedDisk", index) }
        function openPageNotification() { record("openPageNotification", "") }
    }
    QtObject {
        id: messenger
        signal noMoreNewEvents
    }
    Component {
        id: pageWindowComponent
        Window {
            readonly property alias pageLoader: pageLoader
            readonly property alias wizardLoader: wizardLoader
            readonly property alias popupLoader: popupLoader
            width: window.width
            height: window.height
            visible: true
            // Typing goes to the pages.
            Component.onCompleted: requestActivate()
            Component.onDestruction: window.pageWindowGone = true
            Loader { id: pageLoader; anchors.fill: parent }
            Loader { id: wizardLoader; anchors.fill: parent }
            Loader {
                id: popupLoader
                anchors.fill: parent
                property var queue: []
                property var shown: []
                function showPopup(url, props) {
                    queue.push({ url: String(url), props: props || {} })
                    showNext()
                }
                function showNext() {
                    if (item !== null || queue.length === 0)
                        return
                    var next = queue.shift()
                    var list = shown.slice()
                    list.push(next)
                    shown = list
                    setSource(next.url, next.props)
                }
                function closePopup() {
                    source = ""
                    showNext()
                }
            }
        }
    }
}

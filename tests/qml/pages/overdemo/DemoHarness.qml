import QtQuick 2.15
import KelvorQml 2.10

// The main window as the pages see it, over the real back end: its loaders, showWizard and the
// sidebar's page openers, each keeping what it was asked to do.
Item {
    id: window

    readonly property Item mainApplicationWindow: window
    readonly property alias pageLoader: pageLoader
    readonly property alias wizardLoader: wizardLoader
    readonly property alias popupLoader: popupLoader
    readonly property alias sidebar: sidebar
    property var shownWizards: []

    width: 1024
    height: 800

    function showWizard(url, props) {
        var list = shownWizards.slice()
        list.push(String(url))
        shownWizards = list
        wizardLoader.setSource(url, props || {})
    }
    function load(url, props) {
        pageLoader.setSource(url, props || {})
        return pageLoader.item
    }
    // The row of disk `id` in the disk list, or -1.
    function diskRow(id) {
        for (var row = 0; row < PDListModel.count; ++row)
            if (PDListModel.get(row).id === id)
                return row
        return -1
    }

    Loader { id: pageLoader; anchors.fill: parent }
    Loader { id: wizardLoader; anchors.fill: parent }
    Loader {
        id: popupLoader
        anchors.fill: parent
        function showPopup(url, props) { setSource(url, props || {}) }
        function closePopup() { source = "" }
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
}

import QtQuick 2.15
import QtQuick.Window 2.15
import KelvorQml 2.10
import "qrc:/qml/OverviewRules.js" as Rules

// The page area of the main screen alone: it holds the overview page the device calls for, or the
// page named on the command line ("PageOverviewDeviceEncrypted.qml"); "--menu" opens the first
// array's action menu.
Window {
    id: mainApplicationWindow
    width: 1024
    height: 700
    visible: true
    title: "Overview preview"

    Component.onCompleted: App.init()

    property var sidebar: QtObject {
        function openPageArray(row) { console.log("open the page of array row", row) }
        function openPageUpdates() { console.log("open the updates page") }
    }
    function showWizard(url, props) {
        console.log("wizard", url)
    }

    readonly property var commandLine: Qt.application.arguments.slice(1)
    readonly property string namedPage: commandLine.filter(function (a) { return a.indexOf(".qml") > 0 })[0] || ""

    Loader {
        id: pageLoader
        anchors.fill: parent
        anchors.margins: 20
        source: namedPage !== "" ? "qrc:///qml/" + namedPage : Rules.choosePage(AdapterListModel.count > 0,
                                 !!AdapterListModel.currentItem && AdapterListModel.currentItem.encrypted,
                                 !!AdapterListModel.currentItem && AdapterListModel.currentItem.lowPowerMode,
                                 ActualVersionHelper.raidFirmwareOutOfDate || ActualVersionHelper.systemFirmwareOutOfDate,
                                 PackageVDListModel.count)
    }
    Timer {
        interval: 1000
        running: commandLine.indexOf("--menu") >= 0
        onTriggered: {
            var row = findRow(pageLoader.item)
            if (row)
                row.actionMenu.openList()
        }
    }
    function findRow(item) {
        if (!item)
            return null
        if (item.objectName === "arrayRow0")
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = findRow(item.children[i])
            if (found)
                return found
        }
        return null
    }
}

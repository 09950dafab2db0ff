import QtQuick 2.15
import KelvorQml 2.10

// Walks the main window to the demo machine's HID enclosure once it is listed: the enclosure made
// the current device ("selected"), or its array's page opened ("array").
Item {
    property var window
    property string stage: "selected"
    property bool done: false
    readonly property string serial: "KLVHID004711"

    function enclosureRow() {
        for (var i = 0; i < AdapterListModel.count; ++i) {
            if (AdapterListModel.get(i).serial === serial)
                return i
        }
        return -1
    }

    Timer {
        interval: 200
        repeat: true
        running: !done
        onTriggered: {
            var screen = window ? window.screenLoader.item : null
            if (!screen || !screen.hamburgerButton || enclosureRow() < 0)
                return
            if (!AdapterListModel.currentItem || AdapterListModel.currentItem.serial !== serial) {
                screen.hamburgerButton.selectDevice(enclosureRow())
                return
            }
            var page = window.sidebar.pageLoader.item
            if (!page || page.objectName !== "pageOverview" || PackageVDListModel.count < 1)
                return
            done = true
            if (stage === "array")
                window.sidebar.openPageArray(0)
        }
    }
}

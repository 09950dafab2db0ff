import QtQuick 2.15
import KelvorQml 2.10

// Walks the main window to the LED controller once both devices are known: the device menu open
// ("menu"), or the controller made the current device ("selected").
Item {
    property var window
    property string stage: "selected"
    property bool done: false

    function ledRow() {
        for (var i = 0; i < AdapterListModel.count; ++i) {
            if (AdapterListModel.get(i).serial === ledProbe.controllerSerial())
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
            if (!screen || !screen.hamburgerButton || ledRow() < 0)
                return
            done = true
            if (stage === "menu")
                screen.hamburgerButton.toggleMenu()
            else
                screen.hamburgerButton.selectDevice(ledRow())
        }
    }
}

import QtQuick 2.15
import QtTest 1.2
import "../cases"

// The platform's Quit key closes the main window the way its close button does, which ends the
// program. Qt's offscreen platform has no Quit key at all: this case runs on an X display, whose
// key is Ctrl+Q.
KeyboardWindow {
    name: "QuitKey"
    machine: "demo.json"

    SignalSpy {
        id: closing
        signalName: "closing"
    }

    function test_quitKeyClosesTheWindow() {
        closing.target = window
        press(Qt.Key_Q, Qt.ControlModifier)
        compare(closing.count, 1, "the window is asked to close")
        tryVerify(function () { return !window.visible }, 5000, "and closes")
    }
}

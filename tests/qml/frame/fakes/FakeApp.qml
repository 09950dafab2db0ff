pragma Singleton
import QtQuick 2.15

// The application object as the frame sees it: every call is recorded.
QtObject {
    property var calls: []
    property bool visibilityMinimized: false
    property QtObject notificationSender: QtObject { property bool enabled: false }

    function record(call) { calls = calls.concat([call]) }
    function reset() {
        calls = []
        visibilityMinimized = false
        notificationSender.enabled = false
    }
    function init() { record("init") }
    function fetchAll() { record("fetchAll"); return true }
    function hardExecCommand(command, serial) {
        record("hardExecCommand " + command.oemID + " " + command.oemValue + " " + serial)
        return 0
    }
}

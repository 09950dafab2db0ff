import QtQuick 2.15
import FrameFakes 1.0

// The alarm helper made by the main screen; the test rings it through FakeBuzzer.
QtObject {
    property bool enabled: false
    readonly property bool buzzerRingingNow: FakeBuzzer.ringing
    function updateStatus() { ++FakeBuzzer.updates }
    function muteAlarm() { ++FakeBuzzer.mutes; FakeBuzzer.ringing = false }
    Component.onCompleted: FakeBuzzer.helper = this
}

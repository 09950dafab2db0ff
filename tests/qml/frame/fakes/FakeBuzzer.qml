pragma Singleton
import QtQuick 2.15

QtObject {
    property bool ringing: false
    property int updates: 0
    property int mutes: 0
    property QtObject helper: null
    function reset() { ringing = false; updates = 0; mutes = 0 }
}

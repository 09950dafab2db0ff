pragma Singleton
import QtQuick 2.15

QtObject {
    property var activeTaskList: []
    property int startedLastAdded: 0

    signal taskActivated(string uniqueId)
    signal taskStarted(string uniqueId)

    function startFormattingLastAdded() { ++startedLastAdded; return true }
    function reset() {
        activeTaskList = []
        startedLastAdded = 0
    }
}

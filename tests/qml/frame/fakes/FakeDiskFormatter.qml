pragma Singleton
import QtQuick 2.15

QtObject {
    property var activeTaskList: []
    property int startedLastAdded: 0

    signal taskActivated(string uniqueId)
    signal taskStarted(string uniqueId)
    signal taskFailed(string uniqueId)

    function startFormattingLastAdded() { ++startedLastAdded; return true }
    // What the RAID-change wizard asks of it.
    function setFutureArrayDrives(vendorId, productId, units) {}
    function waitFor(count, validate, autoStart, noHandleRemoval) { return "" }
    function activate(id) { return false }
    function cancelAll() {}
    function reset() {
        activeTaskList = []
        startedLastAdded = 0
    }
}

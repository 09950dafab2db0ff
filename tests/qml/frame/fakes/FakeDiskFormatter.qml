pragma Singleton
import QtQuick 2.15

QtObject {
    property var activeTaskList: []
    property int startedLastAdded: 0
    // The reasons of the not-formatted notices asked for.
    property var notFormatted: []

    signal taskActivated(string uniqueId)
    signal taskStarted(string uniqueId)
    signal formattingFailed(string uniqueId, int reason)

    function startFormattingLastAdded() { ++startedLastAdded; return true }
    // What the RAID-change wizard asks of it.
    function setFutureArrayDrives(vendorId, productId, units) {}
    function waitFor(count, validate, autoStart, noHandleRemoval) { return "" }
    function activate(id) { return false }
    function cancelAll() {}
    function reportNotFormatted(reason) { notFormatted = notFormatted.concat([reason]) }
    function reset() {
        activeTaskList = []
        startedLastAdded = 0
        notFormatted = []
    }
}

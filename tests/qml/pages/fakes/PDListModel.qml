pragma Singleton
import QtQuick 2.15

// The disk list: `rows` are the disks; `fittingArrays` names the arrays whose disks the current disk
// can stand in for as a spare.
QtObject {
    property var rows: []
    property var currentItem: null
    readonly property int count: rows.length
    property var extendCalls: []
    property var helperFlags: ({})
    property var spareFits: function (disks) { return true }
    function extendItem(row) {
        var calls = extendCalls.slice()
        calls.push(row)
        extendCalls = calls
        if (row >= 0 && row < rows.length)
            currentItem = rows[row]
        return true
    }
    function isCurrentPDAvailableAsSpare(disks) { return spareFits(disks) }
    function get(row) { return rows[row] }
    function reset() {
        rows = []; currentItem = null; extendCalls = []; helperFlags = {}
        spareFits = function (disks) { return true }
    }
}

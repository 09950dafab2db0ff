pragma Singleton
import QtQuick 2.15

// The array list: `rows` are the arrays (plain objects or QtObjects); extendItem makes a row current.
QtObject {
    property var rows: []
    property var currentItem: null
    readonly property int count: rows.length
    property var extendCalls: []
    property int fetchAllCalls: 0
    property var helperFlags: ({})
    function extendItem(row) {
        var calls = extendCalls.slice()
        calls.push(row)
        extendCalls = calls
        if (row >= 0 && row < rows.length)
            currentItem = rows[row]
        return true
    }
    function checkUnique(name) {
        for (var i = 0; i < rows.length; ++i)
            if (rows[i].name === name)
                return false
        return true
    }
    function fetchAll() { fetchAllCalls += 1; return true }
    function get(row) { return rows[row] }
    function reset() { rows = []; currentItem = null; extendCalls = []; fetchAllCalls = 0; helperFlags = {} }
}

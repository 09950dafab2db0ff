pragma Singleton
import QtQuick 2.15

// Stand-in array list: names for the default-name rule, a current array, and counters of the
// refreshes asked for.
QtObject {
    property var names: []
    property QtObject currentItem: null
    property var extendedRows: []
    property int deferredRefreshes: 0
    signal extendCurrentItemSignal
    onExtendCurrentItemSignal: ++deferredRefreshes

    function arrayNameList() { return names }
    function checkUnique(name) { return names.indexOf(name) < 0 }
    function extendItem(row) {
        var rows = extendedRows
        rows.push(row)
        extendedRows = rows
        return true
    }
}

pragma Singleton
import QtQuick 2.15

// Arrays: rows with id and name; the test sets them.
ListModel {
    property QtObject currentItem: null
    // What the array page asks of the list.
    function extendItem(row) { return true }
    function checkUnique(name) { return true }
    function fetchAll() { return true }
    function setArrays(list) {
        clear()
        for (var i = 0; i < list.length; ++i)
            append(list[i])
    }
}

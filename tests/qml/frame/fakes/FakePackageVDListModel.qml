pragma Singleton
import QtQuick 2.15

// Arrays: rows with id and name; the test sets them.
ListModel {
    property QtObject currentItem: null
    function setArrays(list) {
        clear()
        for (var i = 0; i < list.length; ++i)
            append(list[i])
    }
}

pragma Singleton
import QtQuick 2.15

// Arrays: rows the test sets, holding only roles the real array rows have (`realArrayRoles`).
ListModel {
    property QtObject currentItem: null
    // What the array page asks of the list.
    function extendItem(row) { return true }
    function checkUnique(name) { return true }
    function fetchAll() { return true }
    function setArrays(list) {
        clear()
        for (var i = 0; i < list.length; ++i) {
            var names = Object.keys(list[i])
            for (var n = 0; n < names.length; ++n) {
                if (realArrayRoles.indexOf(names[n]) < 0)
                    console.warn("FakePackageVDListModel: the real array rows have no role " + names[n])
            }
            append(list[i])
        }
    }
}

pragma Singleton
import QtQuick 2.15
import OverviewFakes 1.0

// The array list: rows carry the array roles, and also what the per-row helpers of the tests
// answer for that array (canRunUpgrade, canAddSpareDrive, canDeleteArray, diskCountEnough).
ListModel {
    property var currentItem: null

    function checkUnique(name) {
        for (var i = 0; i < count; ++i) {
            if (get(i).name === name)
                return false
        }
        return true
    }
    function extendItem(row) {
        FakeState.record("extendItem " + row)
        return true
    }
    function rowById(id) {
        for (var i = 0; i < count; ++i) {
            if (get(i).id === id)
                return get(i)
        }
        return null
    }
}

pragma Singleton
import QtQuick 2.15

ListModel {
    property QtObject currentItem: null
    // What the disk page asks of the list.
    function extendItem(row) { return true }
    function isCurrentPDAvailableAsSpare(disks) { return false }
}

import QtQuick 2.15

// A disk filter of the sidebar: rows the test sets, mapped one to one onto the disk list.
ListModel {
    property int packageVDID: -1
    property var targetDisks: []
    property var disks: []
    property var spareDisks: []
    function mapToSource(row) { return row }
}

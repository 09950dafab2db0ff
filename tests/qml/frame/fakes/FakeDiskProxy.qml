import QtQuick 2.15

// A disk filter of the sidebar: rows the test sets, mapped one to one onto the disk list. Like the
// real disk rows they carry a role named "model" (the drive's model name).
ListModel {
    property int packageVDID: -1
    property var targetDisks: []
    property var disks: []
    property var spareDisks: []
    property var rows: []

    function setDisks(list) {
        clear()
        rows = list
        for (var i = 0; i < list.length; ++i)
            append(list[i])
    }
    function get(row, roleName) {
        var item = rows[row]
        return (roleName === undefined || item === undefined) ? item : item[roleName]
    }
    function mapToSource(row) { return row }
}

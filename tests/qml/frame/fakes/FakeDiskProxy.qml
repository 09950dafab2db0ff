import QtQuick 2.15

// A disk filter of the sidebar: rows the test sets, each with the row of the disk list it maps to
// ("sourceRow"), as the real filters map their rows; a row never maps to itself by default. Like
// the real disk rows they carry only the real rows' roles (`realDiskRoles`), among them "model"
// (the drive's model name), and a row not given the roles every disk entry reads gets a healthy
// disk's values.
ListModel {
    property int packageVDID: -1
    property var targetDisks: []
    property var disks: []
    property var spareDisks: []
    property var rows: []

    function checkRoles(names) {
        for (var i = 0; i < names.length; ++i) {
            if (names[i] !== "sourceRow" && realDiskRoles.indexOf(names[i]) < 0)
                console.warn("FakeDiskProxy: the real disk rows have no role " + names[i])
        }
    }
    // The roles every sidebar entry of a disk reads, with a healthy disk's values unless given.
    readonly property var entryDefaults: ({ isOffline: false, smartThresholdsExceeded: false })
    function setDisks(list) {
        clear()
        for (var i = 0; i < list.length; ++i)
            checkRoles(Object.keys(list[i]))
        rows = list
        for (var j = 0; j < list.length; ++j)
            append(Object.assign({}, entryDefaults, list[j]))
    }
    function get(row, roleName) {
        var item = rows[row]
        if (roleName !== undefined)
            checkRoles([roleName])
        return (roleName === undefined || item === undefined) ? item : item[roleName]
    }
    function mapToSource(row) {
        var item = rows[row]
        if (!item || item.sourceRow === undefined) {
            console.warn("FakeDiskProxy: row " + row + " maps to no disk")
            return -1
        }
        return item.sourceRow
    }
}

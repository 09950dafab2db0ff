import QtQuick 2.15
import "SmartWarningRule.js" as SmartWarningRule

// Whether a list of disks holds one that carries the SMART warning sign, kept up to date with the
// list: a closed group of the sidebar shows the sign for the rows it hides.
QtObject {
    id: watch

    // The disk list or one of its proxies: count, and get(row, role) over the disk list's roles.
    property var disks: null
    // A role a disk must have true to count ("isArrayTemplate": the disks of arrays); "" counts all.
    property string only: ""
    property bool any: false

    function refresh() {
        var found = false
        for (var row = 0; disks && row < disks.count && !found; ++row) {
            found = (only === "" || disks.get(row, only) === true)
                    && SmartWarningRule.shown(disks.get(row, "smartThresholdsExceeded"), disks.get(row, "isOffline"))
        }
        any = found
    }

    onDisksChanged: refresh()
    onOnlyChanged: refresh()
    Component.onCompleted: refresh()

    property Connections listWatch: Connections {
        target: watch.disks
        ignoreUnknownSignals: true
        function onDataChanged() { watch.refresh() }
        function onRowsInserted() { watch.refresh() }
        function onRowsRemoved() { watch.refresh() }
        function onModelReset() { watch.refresh() }
        function onLayoutChanged() { watch.refresh() }
    }
}

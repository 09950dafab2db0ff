import QtQuick 2.15
import KelvorQml 2.10
import "StorageHealthRule.js" as StorageHealthRule

// The state of the current device's arrays and disks as the device reports them now: an array
// that lost its data, one that lost its redundancy, a disk past its SMART thresholds.
QtObject {
    id: health

    property var arrayStatuses: []
    property var disksPastThresholds: []
    // "ok", "warning" or "serious".
    readonly property string state: StorageHealthRule.stateOf(arrayStatuses, disksPastThresholds)

    function refresh() {
        var statuses = []
        for (var i = 0; i < PackageVDListModel.count; ++i)
            statuses.push(PackageVDListModel.get(i, "vdStatus"))
        var flags = []
        for (var d = 0; d < PDListModel.count; ++d)
            flags.push(PDListModel.get(d, "smartThresholdsExceeded") === true)
        arrayStatuses = statuses
        disksPastThresholds = flags
    }

    Component.onCompleted: refresh()

    property list<QtObject> watches: [
        Connections {
            target: PackageVDListModel
            function onDataChanged() { health.refresh() }
            function onRowsInserted() { health.refresh() }
            function onRowsRemoved() { health.refresh() }
            function onModelReset() { health.refresh() }
        },
        Connections {
            target: PDListModel
            function onDataChanged() { health.refresh() }
            function onRowsInserted() { health.refresh() }
            function onRowsRemoved() { health.refresh() }
            function onModelReset() { health.refresh() }
        }
    ]
}

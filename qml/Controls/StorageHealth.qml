import QtQuick 2.15
import KelvorQml 2.10

// The state of the current device's arrays and disks as the device reports them now: an array
// that lost its data, one that lost its redundancy, a disk past its SMART thresholds.
QtObject {
    id: health

    property bool arrayOffline: false
    property bool arrayDegraded: false
    property bool diskFailing: false
    // "ok", "warning" or "serious".
    readonly property string state: arrayOffline ? "serious" : (arrayDegraded || diskFailing) ? "warning" : "ok"

    function refresh() {
        var offline = false
        var degraded = false
        for (var i = 0; i < PackageVDListModel.count; ++i) {
            var status = Number(PackageVDListModel.get(i, "vdStatus"))
            offline = offline || status === EnumTypes.VDStatus_Offline
            degraded = degraded || status === EnumTypes.VDStatus_Degrade
                       || status === EnumTypes.VDStatus_PartiallyOptimal
        }
        var failing = false
        for (var d = 0; d < PDListModel.count; ++d)
            failing = failing || PDListModel.get(d, "smartThresholdsExceeded") === true
        arrayOffline = offline
        arrayDegraded = degraded
        diskFailing = failing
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

import QtQuick 2.15
import "../../Controls"

// The details of one disk as label and value rows; a row shows only when it has something to say.
DetailsGrid {
    id: grid

    property var pdItem: null
    rows: rowsFor(pdItem)

    // Label and value of every row that shows for `disk`.
    function rowsFor(disk) {
        if (!disk)
            return [{ label: qsTr("ID"), value: "" }, { label: qsTr("Device ID"), value: "" }]
        var all = [
            { label: qsTr("ID"), value: String(disk.id), always: true },
            { label: qsTr("Type"), value: disk.deviceTypeDescription },
            { label: qsTr("Model"), value: disk.model },
            { label: qsTr("Size"), value: disk.sizeStr },
            { label: qsTr("Status"), value: disk.pdStatusDescription },
            { label: qsTr("Current speed"), value: String(disk.currentSpeed), always: !!disk.supportPerformanceControl,
              never: !disk.supportPerformanceControl },
            { label: qsTr("Device ID"), value: String(disk.adapterId), always: true },
            { label: qsTr("Feature support"), value: disk.featureString },
            { label: qsTr("Serial number"), value: disk.serial },
            { label: qsTr("Firmware version"), value: disk.firmware }
        ]
        return all.filter(function (row) {
            return !row.never && (row.always || (row.value !== undefined && row.value !== null && row.value !== ""))
        })
    }
}

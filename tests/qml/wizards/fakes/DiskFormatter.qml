pragma Singleton
import QtQuick 2.15

// Stand-in formatter: tasks are numbered; activate answers true and, with activateAtOnce,
// reports the task as activated straight away.
QtObject {
    property bool activateAtOnce: true
    property var futureDriveLabels: []
    property var calls: []
    property int taskCount: 0
    signal taskActivated(string uniqueId)

    function record(text) {
        var list = calls
        list.push(text)
        calls = list
    }
    function reset() {
        activateAtOnce = true
        futureDriveLabels = []
        calls = []
    }
    function setFutureArrayDrives(vendorId, productId, units) {
        record("arrayDrives " + vendorId + " " + productId + " [" + units.join(",") + "]")
    }
    function waitFor(diskCount, validate, autoStart) {
        ++taskCount
        var id = "task" + taskCount
        record("waitFor " + diskCount + " " + validate + " " + autoStart + " -> " + id)
        return id
    }
    function activate(id) {
        record("activate " + id)
        if (activateAtOnce)
            taskActivated(id)
        return true
    }
    function cancel(id) {
        record("cancel " + id)
        return true
    }
}

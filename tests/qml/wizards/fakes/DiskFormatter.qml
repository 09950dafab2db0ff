pragma Singleton
import QtQuick 2.15

// Stand-in formatter: tasks are numbered; activate answers activateAnswer and, when true and
// activateAtOnce, reports the task as activated straight away. A test ends a task with
// taskFinished.
QtObject {
    // The formatter's reasons, with its values.
    enum NotFormattedReason {
        NoReason,
        DrivesNotKnown,
        NoDriveAwaited,
        DrivesDidNotCome,
        DriveHoldsData,
        MoreDrivesThanAwaited,
        DiskUtilityFailed,
        FormatterNotStarted,
        DrivesCameBeforeWaiting
    }

    property bool activateAnswer: true
    property bool activateAtOnce: true
    property var futureDriveLabels: []
    property var calls: []
    property int taskCount: 0
    signal taskActivated(string uniqueId)
    signal taskFinished(string uniqueId, bool ok)

    function record(text) {
        var list = calls
        list.push(text)
        calls = list
    }
    function reset() {
        activateAnswer = true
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
        if (activateAnswer && activateAtOnce)
            taskActivated(id)
        return activateAnswer
    }
    function reportNotFormatted(reason) {
        record("not formatted: " + reason)
    }
    function cancel(id) {
        record("cancel " + id)
        return true
    }
}

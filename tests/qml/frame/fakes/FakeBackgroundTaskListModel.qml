pragma Singleton
import QtQuick 2.15

// The device's background jobs as the status bar's summary reads them: none.
ListModel {
    readonly property int readyStatusCount: 0
    readonly property int runningStatusCount: 0
    readonly property int pausedStatusCount: 0
    readonly property int autoPausedStatusCount: 0
    readonly property int abortedStatusCount: 0
    readonly property int failedStatusCount: 0
    function pause(row) { return false }
    function resume(row) { return false }
    function restart(row) { return false }
    function abort(row) { return false }
    function remove(row) {}
}

import QtQuick 2.15

// The event lists of the bell and the notifications page: empty, with the inputs they set.
ListModel {
    property var sourceModel: null
    property string adapterSN: ""
    property int lastNthCount: 10
    property int sortOrder: Qt.DescendingOrder
    property string sortRoleName: "dateTime"
    property bool infoSeverityFilter: true
    property bool warningSeverityFilter: true
    property bool criticalSeverityFilter: true
    function updateElapsedTime() {}
    function sortByEventSource() {}
    function sortByEventDate() {}
    function clearAll() { clear() }
    function downloadLog(url) { return true }
}

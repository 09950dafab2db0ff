pragma Singleton
import QtQuick 2.15

QtObject {
    property bool fetchAnswer: true
    property int fetchCount: 0
    property int queuedFetchCount: 0
    property var intervals: []
    signal fetchAllEventsSignal
    signal setFetchEventIntervalSignal(int interval)
    onFetchAllEventsSignal: ++queuedFetchCount
    onSetFetchEventIntervalSignal: {
        var list = intervals
        list.push(interval)
        intervals = list
    }
    function fetchAllEvents() {
        ++fetchCount
        return fetchAnswer
    }
}

pragma Singleton
import QtQuick 2.15

// The event poller: answers fetchAllEvents() with `fetchResult` (whether new events came).
QtObject {
    property bool fetchResult: false
    property int fetchCalls: 0
    function fetchAllEvents() { fetchCalls += 1; return fetchResult }
}

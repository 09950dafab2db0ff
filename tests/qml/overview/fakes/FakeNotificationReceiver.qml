pragma Singleton
import QtQuick 2.15
import OverviewFakes 1.0

QtObject {
    property bool fetchResult: false

    function fetchAllEvents() {
        FakeState.record("fetchAllEvents")
        return fetchResult
    }
}

import QtQuick 2.15
import OverviewFakes 1.0

QtObject {
    readonly property bool isInstalled: FakeState.pellumInstalled
    function launch() {
        FakeState.record("launch")
        return FakeState.pellumLaunches
    }
    function openExternalURL() {
        FakeState.record("openExternalURL")
        return true
    }
}

import QtQuick 2.15
import OverviewFakes 1.0

QtObject {
    readonly property string externalDiskUtilityName: "Disk Utility"
    function launchExternalDiskManagementTool() {
        FakeState.record("launchExternalDiskManagementTool")
        return true
    }
}

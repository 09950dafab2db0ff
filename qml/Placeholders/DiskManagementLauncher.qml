import QtQuick 2.15

// Stands in for the disk-utility launcher until the launchers are registered: it names the tool
// and starts nothing.
QtObject {
    readonly property string externalDiskUtilityName: qsTr("Disk Utility")
    function launchExternalDiskManagementTool() {
        return false
    }
}

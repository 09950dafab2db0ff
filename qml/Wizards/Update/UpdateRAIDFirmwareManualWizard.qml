import QtQuick 2.15
import KelvorQml 2.10
import ".."

// Flashes a RAID firmware image file the user picks.
Wizard {
    title: qsTr("Update RAID Firmware")
    progress: 1
    useCustomCloseEventHandler: true
    closeButtonVisible: false
    initPage: Component {
        UpdateRAIDFirmwareManualPage {}
    }
}

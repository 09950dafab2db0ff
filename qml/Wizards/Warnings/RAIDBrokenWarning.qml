import QtQuick 2.15
import KelvorQml 2.10
import ".."

// With low-power support the notice offers to power the enclosure off, so that the disks can be
// reseated; without it, it only closes.
Wizard {
    id: wizard
    objectName: "raidBrokenNotice"

    readonly property var adapter: AdapterListModel.currentItem
    readonly property bool supportLowPowerMode: adapter ? adapter.supportLowPowerMode : false

    function powerOff() {
        App.execCommand(powerOffCommand)
        wizard.closeWizard()
    }

    title: qsTr("RAID broken")
    progress: 1
    icon.visible: true

    OEMCommand {
        id: powerOffCommand
        oemType: EnumTypes.OEM_UserRequest
        oemID: 0
        oemValue: EnumTypes.OEMValue_UserReqLowPower
        onSuccess: {
            App.fetchAll()
            if (typeof resetScreenIndex === "function")
                resetScreenIndex()
        }
    }

    initPage: Component {
        NoticePage {
            text: qsTr("The RAID array has failed due to missing hard drives or disk errors.") + "\n"
                  + qsTr("Unfortunately, all data is lost when a RAID array fails. To confirm that the RAID is broken, try powering off the device and reseating all hard drives. Power on the device and check Tarnwell for the array's status.")
            leftButton.caption: wizard.supportLowPowerMode ? qsTr("Not now") : ""
            rightButton.caption: wizard.supportLowPowerMode ? qsTr("Power off") : qsTr("Close")
            onLeftButtonClicked: wizard.closeWizard()
            onRightButtonClicked: wizard.supportLowPowerMode ? wizard.powerOff() : wizard.closeWizard()
        }
    }
}

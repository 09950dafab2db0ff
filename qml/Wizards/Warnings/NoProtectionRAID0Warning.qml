import QtQuick 2.15
import ".."

Wizard {
    id: wizard
    objectName: "noProtectionRaid0Notice"
    title: qsTr("No protection")
    progress: 1
    initPage: Component {
        NoticePage {
            text: qsTr("RAID 0 does not protect data on the array.")
            rightButton.caption: qsTr("OK")
            onRightButtonClicked: wizard.closeWizard()
        }
    }
}

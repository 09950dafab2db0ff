import QtQuick 2.15
import ".."

Wizard {
    id: wizard
    objectName: "noProtectionDiskMissingNotice"
    title: qsTr("No protection")
    progress: 1
    initPage: Component {
        NoticePage {
            text: qsTr("A disk is missing or experiencing errors. No data has been lost but RAID protection is no longer available. Replace the missing disk as soon as possible to avoid potential data loss.")
            rightButton.caption: qsTr("OK")
            onRightButtonClicked: wizard.closeWizard()
        }
    }
}

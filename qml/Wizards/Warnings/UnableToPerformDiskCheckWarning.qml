import QtQuick 2.15
import ".."

Wizard {
    id: wizard
    objectName: "diskCheckFailedNotice"
    title: qsTr("Warning")
    progress: 1
    icon.visible: true
    initPage: Component {
        NoticePage {
            text: qsTr("Unable to perform more than one disk check at a time. Please wait for the first disk check to finish.")
            rightButton.caption: qsTr("OK")
            onRightButtonClicked: wizard.closeWizard()
        }
    }
}

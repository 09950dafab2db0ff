import QtQuick 2.15
import "../"
import "../../Controls"

// Tells the user that the device refused the RAID upgrade.
Wizard {
    id: wizard
    objectName: "unableToPerformMigrateWarning"

    title: qsTr("Cannot upgrade RAID")
    progress: 1
    icon.visible: true
    initPage: page

    Component {
        id: page
        ButtonsWizardPage {
            bodyHeight: text.implicitHeight
            leftButton.visible: false
            rightButton.caption: qsTr("OK")
            onRightButtonClicked: wizard.closeWizard()
            Label {
                id: text
                width: parent.width
                textFormat: Text.PlainText
                text: qsTr("There is a problem upgrading the RAID. Please check the array for errors and try again.")
            }
        }
    }
}

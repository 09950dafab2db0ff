import QtQuick 2.15
import ".."

Wizard {
    id: wizard
    objectName: "duplicateNameNotice"
    title: qsTr("Duplicate name")
    progress: 1
    initPage: Component {
        NoticePage {
            text: qsTr("The array name already exists.")
            rightButton.caption: qsTr("OK")
            onRightButtonClicked: wizard.closeWizard()
        }
    }
}

import QtQuick 2.15
import ".."

Wizard {
    id: wizard
    objectName: "consistencyCheckFailedNotice"
    title: qsTr("Warning")
    progress: 1
    icon.visible: true
    initPage: Component {
        NoticePage {
            text: qsTr("Unable to perform consistency check.") + "\n"
                  + qsTr("If applicable, perform a background initialization before trying a consistency check.")
            rightButton.caption: qsTr("OK")
            onRightButtonClicked: wizard.closeWizard()
        }
    }
}

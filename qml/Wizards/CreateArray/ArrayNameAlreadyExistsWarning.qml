import QtQuick 2.15
import "../"
import "../../Controls"

ButtonsWizardPage {
    objectName: "arrayNameAlreadyExistsWarning"

    bodyHeight: text.implicitHeight
    leftButton.visible: false
    rightButton.caption: qsTr("OK")

    onActivatingPage: wizard.title = qsTr("Duplicate name")
    onRightButtonClicked: wizard.pop()

    Label {
        id: text
        width: parent.width
        textFormat: Text.PlainText
        text: qsTr("The array name already exists.")
    }
}

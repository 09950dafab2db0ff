import QtQuick 2.15
import "../../Controls"
import "../../Styles"
import ".."

ButtonsWizardPage {
    id: page
    objectName: "renameArrayPage"

    readonly property alias input: nameInput

    bodyHeight: nameInput.height
    leftButton.visible: false
    rightButton.caption: qsTr("OK")
    onRightButtonClicked: wizard.confirm(nameInput.text)

    onActivePage: {
        //: The placeholder is the array name
        wizard.title = qsTr("Rename %1").arg(wizard.arrayName)
        nameInput.text = wizard.arrayName !== "" ? wizard.arrayName : "Array"
        nameInput.forceActiveFocus()
    }

    Input {
        id: nameInput
        width: parent.width
        borderVisible: true
        borderColor: AppStyle.grey60
        redHighlight: !acceptableInput
        validator: ArrayNameValidator {}
        onAccepted: wizard.confirm(text)
    }
}

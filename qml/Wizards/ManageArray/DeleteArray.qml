import QtQuick 2.15
import "../"
import "../../Controls"
import "../../Styles"

ButtonsWizardPage {
    id: page
    objectName: "deleteArrayPhase"

    readonly property string arrayName: wizard.currentPackageVDItem ? wizard.currentPackageVDItem.name : ""
    readonly property alias question: question

    bodyHeight: question.implicitHeight
    leftButton.caption: qsTr("Cancel")
    rightButton.caption: qsTr("Delete")
    rightButton.colorScheme: AppStyle.redScheme

    onActivatingPage: {
        wizard.title = qsTr("Delete %1").arg(arrayName)
        wizard.progress = 1
    }
    onLeftButtonClicked: wizard.closeWizard()
    onRightButtonClicked: wizard.deleteArray()

    function escaped(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
    }

    Label {
        id: question
        width: parent.width
        textFormat: Text.StyledText
        // The name comes from the device, so it is escaped before it goes into the markup.
        text: qsTr("Are you sure you want to delete %1?").arg("<b>\"" + page.escaped(page.arrayName) + "\"</b>")
    }
}

import QtQuick 2.15
import "../Styles"
import "../Controls"

// A wizard page with a check box and a button in its footer.
FooterWizardPage {
    id: page

    property alias leftButton: checkBox
    property alias rightButton: rightButton

    signal checkBoxClickEnabled
    signal checkBoxClickDisabled
    signal rightButtonClicked

    Item {
        parent: page.footer
        anchors.fill: parent
        anchors.leftMargin: AppStyle.modalWizardDefaultHMargins
        anchors.rightMargin: AppStyle.modalWizardDefaultHMargins
        CheckBox {
            id: checkBox
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(120, implicitWidth)
            onClicked: checked ? page.checkBoxClickEnabled() : page.checkBoxClickDisabled()
        }
        PushButton {
            id: rightButton
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            colorScheme: AppStyle.blueScheme
            width: Math.max(120, implicitWidth)
            onClicked: page.rightButtonClicked()
        }
    }
}

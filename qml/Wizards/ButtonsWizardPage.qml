import QtQuick 2.15
import "../Styles"
import "../Controls"

// A wizard page with two buttons in its footer.
FooterWizardPage {
    id: page

    property alias leftButton: leftButton
    property alias rightButton: rightButton

    signal leftButtonClicked
    signal rightButtonClicked

    Row {
        parent: page.footer
        anchors.right: parent.right
        anchors.rightMargin: AppStyle.modalWizardDefaultHMargins
        anchors.verticalCenter: parent.verticalCenter
        spacing: 20
        PushButton {
            id: leftButton
            colorScheme: AppStyle.greyScheme
            width: Math.max(120, implicitWidth)
            onClicked: page.leftButtonClicked()
        }
        PushButton {
            id: rightButton
            colorScheme: AppStyle.blueScheme
            width: Math.max(120, implicitWidth)
            onClicked: page.rightButtonClicked()
        }
    }
}

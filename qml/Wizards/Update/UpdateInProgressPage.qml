import QtQuick 2.15
import "../../Controls"
import ".."

ButtonsWizardPage {
    bodyHeight: message.implicitHeight
    leftButton.visible: false
    rightButton.caption: qsTr("OK")
    onRightButtonClicked: popupLoader.closePopup()

    Label {
        id: message
        width: parent.width
        textFormat: Text.PlainText
        text: qsTr("A firmware update is in progress. Please wait for the update to finish before quitting the application.")
    }
}

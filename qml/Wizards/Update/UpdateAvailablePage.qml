import QtQuick 2.15
import "../../Controls"
import ".."

ButtonsWizardPage {
    id: page

    property string itemName: ""
    readonly property alias text: message.text

    bodyHeight: message.implicitHeight
    leftButton.caption: qsTr("Cancel")
    rightButton.caption: qsTr("Update")
    onLeftButtonClicked: popupLoader.closePopup()
    onRightButtonClicked: {
        sidebar.openPageUpdates()
        popupLoader.closePopup()
    }

    Label {
        id: message
        width: parent.width
        textFormat: Text.PlainText
        //: %1 is what can be updated, for example Tarnwell
        text: qsTr("An update for %1 is available.").arg(page.itemName)
    }
}

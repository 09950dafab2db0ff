import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../Styles"

// A page title with two grey buttons of equal width on its right.
RowLayout {
    id: header

    property alias text: title.text
    property alias leftButton: leftButton
    property alias rightButton: rightButton
    property alias leftButtonCaption: leftButton.caption
    property alias rightButtonCaption: rightButton.caption
    readonly property real buttonWidth: Math.max(leftButton.implicitWidth, rightButton.implicitWidth)
    // The title's own width, whatever width the header is given.
    readonly property alias titleWidth: title.implicitWidth

    signal leftButtonClicked
    signal rightButtonClicked

    spacing: 20

    Text {
        id: title
        objectName: "pageTitle"
        Layout.fillWidth: true
        Layout.minimumHeight: 80
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: AppStyle.grey30
        font.family: AppFonts.latoBold
        font.pixelSize: AppStyle.extraLargeFontSize
        font.bold: true
    }
    PushButton {
        id: leftButton
        colorScheme: AppStyle.greyScheme
        Layout.preferredWidth: header.buttonWidth
        onClicked: header.leftButtonClicked()
    }
    PushButton {
        id: rightButton
        colorScheme: AppStyle.greyScheme
        Layout.preferredWidth: header.buttonWidth
        onClicked: header.rightButtonClicked()
    }
}

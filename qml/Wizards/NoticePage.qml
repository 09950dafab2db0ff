import QtQuick 2.15
import "../Styles"

// A page of one message and up to two buttons; the left button shows only when it has a caption.
ButtonsWizardPage {
    id: page

    property alias text: message.text
    property alias textFormat: message.textFormat
    readonly property alias message: message

    bodyHeight: message.implicitHeight
    leftButton.visible: leftButton.caption !== ""

    Text {
        id: message
        width: parent.width
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: AppStyle.grey30
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.regularFontSize
        lineHeight: 1.2
    }
}

import QtQuick 2.15
import "../Styles"

// A page of one message and up to two buttons; the left button shows only when it has a caption.
ButtonsWizardPage {
    id: page

    property alias text: message.text
    property alias textFormat: message.textFormat
    readonly property alias message: message

    // A little room below the last line, which the line height leaves out.
    bodyHeight: Math.ceil(message.implicitHeight) + 4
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

import QtQuick 2.15
import QtQuick.Controls 2.15 as QC2
import "../Styles"

// The whole text of an eliding label while the pointer rests on it, for a caption that a longer
// language cuts short. It opens below the item it is declared in; `hovered` comes from the mouse
// area that already follows the pointer there.
QC2.ToolTip {
    id: tip

    property Text label: null
    property bool hovered: false

    visible: hovered && label !== null && label.truncated
    delay: 400
    x: 0
    y: parent ? parent.height + 2 : 0
    padding: 8
    contentItem: Text {
        text: tip.label ? tip.label.text : ""
        textFormat: Text.PlainText
        color: AppStyle.grey95
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.smallFontSize
    }
    background: Rectangle {
        radius: 4
        color: AppStyle.grey30
    }
}

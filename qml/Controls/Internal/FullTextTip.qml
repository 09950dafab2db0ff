import QtQuick 2.15
import QtQuick.Controls 2.15 as QC2
import "../../Styles"

// The tip of FullTextToolTip, over the item the tool tip is declared in.
Item {
    id: holder

    property Text label: null
    property bool hovered: false
    readonly property alias tip: tip

    anchors.fill: parent

    QC2.ToolTip {
        id: tip
        visible: holder.hovered && holder.label !== null && holder.label.truncated
        delay: 400
        x: 0
        y: holder.height + 2
        padding: 8
        contentItem: Text {
            text: holder.label ? holder.label.text : ""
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
}

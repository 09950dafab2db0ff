import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../Styles"

// Label and value rows of 30 pixels: bold labels in a column at least 140 wide, plain values.
GridLayout {
    id: grid

    // [{ label, value }]
    property var rows: []

    columns: 2
    columnSpacing: 20
    rowSpacing: 0

    Repeater {
        model: grid.rows.length * 2
        Text {
            readonly property var row: grid.rows[Math.floor(index / 2)]
            readonly property bool isLabel: index % 2 === 0
            Layout.preferredHeight: 30
            Layout.minimumWidth: isLabel ? 140 : 0
            Layout.fillWidth: !isLabel
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: row ? (isLabel ? row.label : String(row.value)) : ""
            color: AppStyle.grey13
            font.family: isLabel ? AppFonts.latoBold : AppFonts.latoRegular
            font.bold: isLabel
            font.pixelSize: AppStyle.regularFontSize
        }
    }
}

import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../Controls"
import "../Styles"

// The two columns of a wizard's summary: bold names, 30-pixel rows, and an optional warning hint
// after one value.
GridLayout {
    id: table

    property var rows
    property int hintRow: -1
    property string hintText: ""

    columns: 2
    columnSpacing: 20
    rowSpacing: 0

    Repeater {
        model: table.rows
        Label {
            Layout.row: index
            Layout.column: 0
            Layout.minimumWidth: 140
            Layout.preferredHeight: 30
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            font.family: AppFonts.latoBold
            text: model.name
        }
    }
    Repeater {
        model: table.rows
        Row {
            Layout.row: index
            Layout.column: 1
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            spacing: 8
            Label {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                wrapMode: Text.NoWrap
                text: model.value
            }
            HintItem {
                objectName: "summaryHint"
                visible: index === table.hintRow
                anchors.verticalCenter: parent.verticalCenter
                text: table.hintText
            }
        }
    }
}

import QtQuick 2.15
import QQuickItemsCollection 2.10
import "../Styles"

// One row of a combo box list or drop-down menu; the first and last rows round their outer corners.
RoundedRectangle {
    id: row

    property alias text: rowText.text
    property bool selectable: true
    property int horizontalAlignment: Text.AlignHCenter
    property int verticalAlignment: Text.AlignVCenter
    readonly property alias textItem: rowText
    readonly property int paddings: 10

    signal clicked

    implicitWidth: Math.max(120, rowText.implicitWidth + 2 * paddings)
    implicitHeight: 40
    radius: 4

    state: !enabled ? "disabled" : (selectable && selected) ? "selected" : hovered ? "hovered" : "regular"
    states: [
        State {
            name: "disabled"
            PropertyChanges { target: row; color: AppStyle.transparent }
            PropertyChanges { target: rowText; color: AppStyle.greyDisabled }
        },
        State {
            name: "hovered"
            PropertyChanges { target: row; color: AppStyle.grey93 }
            PropertyChanges { target: rowText; color: AppStyle.grey13 }
        },
        State {
            name: "selected"
            PropertyChanges { target: row; color: AppStyle.blueRegular }
            PropertyChanges { target: rowText; color: AppStyle.white }
        },
        State {
            name: "regular"
            PropertyChanges { target: row; color: AppStyle.transparent }
            PropertyChanges { target: rowText; color: AppStyle.grey13 }
        }
    ]

    Text {
        id: rowText
        textFormat: Text.PlainText
        anchors.fill: parent
        anchors.leftMargin: row.paddings
        anchors.rightMargin: row.paddings
        horizontalAlignment: row.horizontalAlignment
        verticalAlignment: row.verticalAlignment
        elide: Text.ElideRight
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.regularFontSize
    }
    MouseArea {
        anchors.fill: parent
        enabled: row.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked()
    }
}

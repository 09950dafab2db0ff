import QtQuick 2.15
import "../Styles"

// A link title over a description; the whole block is one click target.
Item {
    id: detail

    property alias title: titleLink.text
    property alias description: descriptionLabel.text
    property alias colorScheme: titleLink.colorScheme
    readonly property alias titleItem: titleLink

    signal clicked

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 4
        LinkItem {
            id: titleLink
            width: parent.width
            font.pixelSize: AppStyle.smallFontSize
            enabled: detail.enabled
            forceHovered: area.containsMouse
            onClicked: detail.clicked()
        }
        Label {
            id: descriptionLabel
            width: parent.width
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: detail.enabled
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: detail.clicked()
    }
}

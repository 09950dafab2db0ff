import QtQuick 2.15
import "../Styles"

// A clickable text; the click area reaches a little beyond the text so short links are easy to hit.
Text {
    id: link

    property var colorScheme: AppStyle.blueScheme
    property bool forceHovered: false
    readonly property bool hovered: clickArea.containsMouse || forceHovered

    signal clicked
    signal doubleClicked

    font.family: AppFonts.latoRegular
    font.pixelSize: AppStyle.regularFontSize
    horizontalAlignment: Text.AlignLeft
    color: !enabled ? AppStyle.grey30 : colorScheme[hovered ? "hovered" : "static"]

    MouseArea {
        id: clickArea
        anchors.fill: parent
        anchors.margins: -5
        enabled: link.enabled
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: link.clicked()
        onDoubleClicked: link.doubleClicked()
    }
}

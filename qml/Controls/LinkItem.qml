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

    // Tab reaches the link; Space, Return and Enter follow it.
    activeFocusOnTab: true
    Keys.onPressed: {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            if (!event.isAutoRepeat)
                link.clicked()
        }
    }

    font.family: AppFonts.latoRegular
    font.pixelSize: AppStyle.regularFontSize
    horizontalAlignment: Text.AlignLeft
    color: !enabled ? AppStyle.grey30 : colorScheme[hovered ? "hovered" : "static"]

    FocusRing {
        targetRadius: 2
    }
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

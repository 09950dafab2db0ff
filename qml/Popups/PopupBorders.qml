import QtQuick 2.15
import QtGraphicalEffects 1.15
import "../Styles"
import "../Utils/Shaders.js" as Shaders

// A white framed box with a soft glow, placed so that its frame sits at (boxX, boxY) while the
// glow reaches outside.
Item {
    id: borders

    property real boxX: 0
    property real boxY: 0
    property real boxWidth: content.childrenRect.width + 2 * horizontalPadding
    property real boxHeight: content.childrenRect.height + 2 * verticalPadding
    readonly property int glow: AppStyle.popupGlowWidth
    readonly property int horizontalPadding: 2
    readonly property int verticalPadding: 4
    default property alias data: content.data

    x: boxX - glow
    y: boxY - glow
    width: boxWidth + 2 * glow
    height: boxHeight + 2 * glow

    // Where the scene graph has shaders the box glows; on the software renderer three widening
    // rings of silver stand in for the glow.
    readonly property bool shadersDrawn: Shaders.drawn(GraphicsInfo.api)
    Glow {
        anchors.fill: box
        source: box
        radius: 6
        samples: 13
        spread: 0.2
        color: "silver"
        visible: borders.shadersDrawn
    }
    Repeater {
        model: borders.shadersDrawn ? 0 : 3
        Rectangle {
            x: borders.glow - (index + 1) * 2
            y: x
            width: borders.boxWidth + 2 * (index + 1) * 2
            height: borders.boxHeight + 2 * (index + 1) * 2
            radius: 6 + (index + 1) * 2
            color: "transparent"
            border.width: 2
            border.color: "silver"
            opacity: 0.45 - index * 0.13
        }
    }
    Rectangle {
        id: box
        x: borders.glow
        y: borders.glow
        width: borders.boxWidth
        height: borders.boxHeight
        radius: 6
        color: AppStyle.white
        border.width: 2
        border.color: AppStyle.grey93
        MouseArea {
            // Clicks inside stay inside.
            anchors.fill: parent
        }
        Item {
            id: content
            x: borders.horizontalPadding
            y: borders.verticalPadding
            width: parent.width - 2 * borders.horizontalPadding
            height: parent.height - 2 * borders.verticalPadding
        }
    }
}

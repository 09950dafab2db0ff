import QtQuick 2.15
import QtGraphicalEffects 1.15
import "../Styles"
import "../Utils/Shaders.js" as Shaders

// A small info sign next to its target; hovering it shows an explanatory tooltip.
Item {
    id: hint

    property Item target
    property alias text: tipText.text
    property int paddings: 10
    property int contentMaxWidth: 300
    property bool showContentAbove: true
    readonly property alias hovered: hoverArea.containsMouse

    width: 16
    height: 16
    x: target ? target.x + target.width + 5 : 0
    y: target ? target.y - 3 : 0

    readonly property color signColor: target && !target.enabled ? AppStyle.blueScheme["disabled"]
                                                                    : AppStyle.blueScheme["static"]

    // Where the scene graph has no shaders (the software renderer) the image cannot be tinted:
    // the white sign then sits on a disc of that colour, so that it still shows.
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: hint.signColor
        visible: !tint.visible
    }
    Image {
        id: sign
        anchors.fill: parent
        source: AppStyle.infoWhiteIcon
        sourceSize: Qt.size(width, height)
        visible: !tint.visible
    }
    ColorOverlay {
        id: tint
        anchors.fill: sign
        source: sign
        color: hint.signColor
        visible: Shaders.drawn(GraphicsInfo.api)
    }
    MouseArea {
        id: hoverArea
        anchors.fill: parent
        anchors.margins: -3
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    Rectangle {
        id: tip
        visible: hint.hovered && tipText.text.length > 0
        z: 1000
        x: hint.width / 2 - width / 2
        y: hint.showContentAbove ? hint.height / 2 - height : hint.height / 2
        width: tipText.width + 2 * hint.paddings
        height: tipText.height + 2 * hint.paddings
        radius: 4
        color: AppStyle.grey30
        Text {
            id: tipText
            x: hint.paddings
            y: hint.paddings
            width: Math.min(implicitWidth, hint.contentMaxWidth)
            wrapMode: Text.WordWrap
            color: AppStyle.grey95
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.smallFontSize
        }
    }
}

import QtQuick 2.15
import QtGraphicalEffects 1.15
import "../Utils/Shaders.js" as Shaders

// The painted frame of a drop-down: white body, thin outline, rounded corners, a pointer triangle
// and a shadow by elevation.
Item {
    id: view

    // "bottomLeft", "bottomCenter", "bottomRight" (pointer on the top edge), "leftCenter" (on the
    // left edge) or "none".
    property string trianglePlacement: "bottomCenter"
    property real triangleHOffset: 16
    property int elevation: 1
    readonly property int triangleWidth: 16
    readonly property int triangleHeight: 10
    readonly property bool pointerOnTop: trianglePlacement.indexOf("bottom") === 0
    readonly property bool pointerOnLeft: trianglePlacement === "leftCenter"
    readonly property color outlineColor: "#cccccc"
    readonly property color fillColor: elevation === 0 ? "transparent" : "white"
    default property alias content: holder.data
    property alias body: body
    readonly property alias contentHolder: holder

    readonly property var shadows: [[0, 0, 0], [0.25, 1, 1], [0.25, 3, 3], [0.25, 6, 3], [0.25, 10, 5], [0.25, 15, 6]]
    readonly property var shadow: shadows[Math.max(0, Math.min(elevation, 5))]

    function triangleX() {
        if (trianglePlacement === "bottomLeft")
            return triangleHOffset
        if (trianglePlacement === "bottomRight")
            return width - triangleHOffset - triangleWidth
        return (width - triangleWidth) / 2
    }

    // Where the scene graph has shaders the frame casts a blurred shadow; on the software
    // renderer a plain offset shade stands in for it.
    readonly property bool shadersDrawn: Shaders.drawn(GraphicsInfo.api)
    DropShadow {
        anchors.fill: body
        source: body
        verticalOffset: view.shadow[1]
        radius: view.shadow[2]
        samples: 2 * view.shadow[2] + 1
        color: Qt.rgba(0, 0, 0, view.shadow[0])
        visible: view.shadersDrawn && view.shadow[0] > 0
    }
    Rectangle {
        x: body.x
        y: body.y + view.shadow[1]
        width: body.width
        height: body.height
        radius: 4
        color: "black"
        opacity: view.shadow[0] * 0.6
        visible: !view.shadersDrawn && view.shadow[0] > 0
    }
    Rectangle {
        id: body
        x: view.pointerOnLeft ? view.triangleHeight : 0
        y: view.pointerOnTop ? view.triangleHeight : 0
        width: view.width - x
        height: view.height - y
        radius: 4
        color: view.fillColor
        border.width: 1
        border.color: view.outlineColor
        MouseArea {
            // Clicks on the frame stay in it.
            anchors.fill: parent
        }
        Item {
            id: holder
            anchors.fill: parent
        }
    }
    // The pointer: a square turned by 45 degrees, of which the frame shows the half that stands
    // out; shapes of the scene graph, so nothing is painted by script.
    Item {
        id: pointer
        visible: view.trianglePlacement !== "none"
        width: view.pointerOnLeft ? view.triangleHeight + 1 : view.triangleWidth
        height: view.pointerOnLeft ? view.triangleWidth : view.triangleHeight + 1
        x: view.pointerOnLeft ? 0 : view.triangleX()
        y: view.pointerOnLeft ? (view.height - height) / 2 : 0
        clip: true
        Rectangle {
            readonly property real side: view.triangleWidth / Math.SQRT2
            width: side
            height: side
            rotation: 45
            antialiasing: true
            x: view.pointerOnLeft ? view.triangleHeight + 1 - side / 2 - 0.5 : (pointer.width - side) / 2
            y: view.pointerOnLeft ? (pointer.height - side) / 2 : view.triangleHeight + 1 - side / 2 - 0.5
            color: view.elevation === 0 ? "transparent" : "white"
            border.width: 1
            border.color: view.outlineColor
        }
    }
}

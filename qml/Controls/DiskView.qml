import QtQuick 2.15
import QtGraphicalEffects 1.15
import "../Styles"
import "../Utils/Shaders.js" as Shaders

// One disk cell: a drive drawn in its state's colour with the disk number over it and the size at
// its bottom. An enabled cell toggles between selected and unselected on a click; a disabled one ignores clicks.
Item {
    id: cell

    property string diskID
    property string diskSize
    property bool isSpare: false
    // Spelled so by every user of the cell: how a disabled cell looks, "disabled" or "unselected".
    property bool intercative: true
    property bool showDiskSize: true
    property bool selectedByDefault: false
    readonly property bool selected: state === "selected"

    readonly property color tint: state === "selected" ? AppStyle.blueRegular
                                  : state === "unselected" ? AppStyle.greyPressed : AppStyle.greyRegular
    readonly property color textColor: state === "selected" ? AppStyle.grey40 : AppStyle.grey70

    function toggle() {
        if (!enabled)
            return
        // Assigning ends the initial binding: from here on the clicks decide.
        state = selected ? "unselected" : "selected"
    }

    implicitWidth: 70
    implicitHeight: 48
    state: enabled ? (selectedByDefault ? "selected" : "unselected") : (intercative ? "disabled" : "unselected")
    states: [
        State { name: "selected" },
        State { name: "unselected" },
        State { name: "disabled" }
    ]

    // The drive picture, tinted over its whole shape by the state's colour through a shader. The
    // software renderer runs no shader and would draw no drive at all: there the picture is shown
    // as it is, framed in the state's colour.
    readonly property bool tintable: Shaders.drawn(GraphicsInfo.api)
    Item {
        id: picture
        width: 70
        height: 48
        Image {
            id: driveImage
            objectName: "drivePicture"
            anchors.fill: parent
            source: cell.isSpare ? AppStyle.driveSpareIcon : AppStyle.driveIcon
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectFit
            visible: !cell.tintable
        }
        ColorOverlay {
            objectName: "driveTint"
            anchors.fill: driveImage
            source: driveImage
            color: cell.tint
            visible: cell.tintable
        }
        Rectangle {
            objectName: "stateFrame"
            anchors.fill: parent
            visible: !cell.tintable
            color: "transparent"
            radius: 4
            border.width: 2
            border.color: cell.tint
        }
        // Centred in the part of the drive above the size text.
        Item {
            id: numberArea
            width: parent.width
            anchors.top: parent.top
            anchors.bottom: sizeText.top
            Text {
                objectName: "diskNumber"
                anchors.centerIn: parent
                text: cell.diskID
                textFormat: Text.PlainText
                color: cell.textColor
                font.family: AppFonts.latoRegular
                font.bold: true
                font.pixelSize: 18
            }
        }
        Text {
            id: sizeText
            objectName: "diskSize"
            visible: cell.showDiskSize
            x: 4
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2
            text: cell.diskSize
            textFormat: Text.PlainText
            color: cell.textColor
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.smallerThanSmallFontSize
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: cell.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: cell.toggle()
    }
}

import QtQuick 2.15
import "../Styles"

// One disk as a tile: the drive picture over a plate tinted by its state (the software renderer has
// no shader effects), the disk number above and its size below. A click toggles the selection.
Item {
    id: tile

    property string diskID: ""
    property string diskSize: ""
    property bool isSpare: false
    property bool intercative: true
    property bool showDiskSize: true
    property bool selectedByDefault: false
    readonly property bool selected: state === "selected"
    // The user's choice; starts from selectedByDefault and survives being disabled.
    property bool userSelected: selectedByDefault

    width: 70
    height: 48

    onSelectedByDefaultChanged: userSelected = selectedByDefault

    state: enabled ? (userSelected ? "selected" : "unselected") : (intercative ? "disabled" : "unselected")
    states: [
        State {
            name: "selected"
            PropertyChanges { target: overlay; color: AppStyle.blueRegular }
            PropertyChanges { target: idText; color: AppStyle.grey40 }
            PropertyChanges { target: sizeText; color: AppStyle.grey40 }
        },
        State {
            name: "unselected"
            PropertyChanges { target: overlay; color: AppStyle.greyPressed }
            PropertyChanges { target: idText; color: AppStyle.grey70 }
            PropertyChanges { target: sizeText; color: AppStyle.grey70 }
        },
        State {
            name: "disabled"
            PropertyChanges { target: overlay; color: AppStyle.greyRegular }
            PropertyChanges { target: idText; color: AppStyle.grey70 }
            PropertyChanges { target: sizeText; color: AppStyle.grey70 }
        }
    ]

    function toggle() {
        if (!enabled)
            return
        userSelected = !userSelected
    }

    Rectangle {
        id: overlay
        anchors.fill: parent
        radius: 4
    }
    Image {
        anchors.fill: parent
        anchors.margins: 4
        fillMode: Image.PreserveAspectFit
        opacity: 0.35
        source: tile.isSpare ? AppStyle.driveSpareIcon : AppStyle.driveIcon
        sourceSize: Qt.size(width, height)
    }
    Text {
        id: idText
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 4
        text: tile.diskID
        textFormat: Text.PlainText
        font.family: AppFonts.latoBold
        font.pixelSize: 18
        font.bold: true
    }
    Text {
        id: sizeText
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: 4
        anchors.bottomMargin: 2
        visible: tile.showDiskSize
        text: tile.diskSize
        textFormat: Text.PlainText
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.smallerThanSmallFontSize - 2
    }
    MouseArea {
        anchors.fill: parent
        enabled: tile.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.toggle()
    }
}

import QtQuick 2.15
import "../Styles"

// Placeholder until the disk tile lands with the disk pages: a 70 by 48 tile with the id and size.
Rectangle {
    id: tile

    property string diskID: ""
    property string diskSize: ""
    property bool isSpare: false
    property bool intercative: true
    property bool showDiskSize: true
    property bool selectedByDefault: false
    readonly property bool selected: selectedState

    property bool selectedState: selectedByDefault

    width: 70
    height: 48
    radius: 4
    color: selected ? AppStyle.blueRegular : AppStyle.greyRegular
    Text {
        anchors.centerIn: parent
        text: tile.diskID
        color: AppStyle.white
        font.pixelSize: 18
        font.bold: true
    }
    Text {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: 4
        anchors.bottomMargin: 2
        visible: tile.showDiskSize
        text: tile.diskSize
        color: AppStyle.white
        font.pixelSize: AppStyle.smallerThanSmallFontSize
    }
    MouseArea {
        anchors.fill: parent
        enabled: tile.enabled && tile.intercative
        onClicked: tile.selectedState = !tile.selectedState
    }
}

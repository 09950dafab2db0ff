import QtQuick 2.15
import QtGraphicalEffects 1.15
import QQuickItemsCollection 2.10
import "../Styles"
import "../Utils/Shaders.js" as Shaders

// A row of the device menu that names a device: selected for the current device, grey while its
// feature sub-menu shows, with a tinted icon and an arrow to the sub-menu.
RoundedRectangle {
    id: row

    property alias icon: iconImage.source
    property alias text: label.text
    property bool subMenuShowing: false
    property color overlayColor: AppStyle.grey40
    property bool subMenuArrowVisible: false
    readonly property alias label: label
    readonly property alias containsMouse: area.containsMouse

    signal clicked
    signal entered

    implicitWidth: 10 + 20 + 8 + label.implicitWidth + 8 + 20 + 10
    implicitHeight: Math.max(AppStyle.popupItemHeight, label.implicitHeight)
    radius: 4
    color: selected ? AppStyle.blueRegular
         : (subMenuShowing || area.containsMouse) ? AppStyle.grey95 : AppStyle.transparent

    Image {
        id: iconImage
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        sourceSize: Qt.size(20, 20)
        // Tinted through a shader where the scene graph has one; the software renderer shows the
        // icon as drawn.
        visible: !tint.visible
    }
    ColorOverlay {
        id: tint
        anchors.fill: iconImage
        source: iconImage
        color: row.selected ? AppStyle.white : row.overlayColor
        visible: Shaders.drawn(GraphicsInfo.api)
    }
    Text {
        id: label
        anchors.left: iconImage.right
        anchors.leftMargin: 8
        anchors.right: arrow.visible ? arrow.left : parent.right
        anchors.rightMargin: arrow.visible ? 8 : 10
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.regularFontSize
        color: row.selected ? AppStyle.white : AppStyle.grey30
    }
    Image {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        source: AppStyle.rightGreyIcon
        sourceSize: Qt.size(20, 20)
        visible: row.subMenuArrowVisible
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked()
        onEntered: row.entered()
    }
}

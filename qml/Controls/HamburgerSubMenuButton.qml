import QtQuick 2.15
import QtGraphicalEffects 1.15
import QQuickItemsCollection 2.10
import "../Styles"

// A row of the device menu that names a device: selected for the current device, grey while its
// feature sub-menu shows, with a tinted icon, a warning sign while the device has a fault, and an
// arrow to the sub-menu.
RoundedRectangle {
    id: row

    property alias icon: iconImage.source
    property alias text: label.text
    property bool subMenuShowing: false
    property color overlayColor: AppStyle.grey40
    property bool subMenuArrowVisible: false
    property bool warningShown: false
    readonly property alias warningSign: warningSign
    readonly property alias label: label
    readonly property alias containsMouse: area.containsMouse

    signal clicked
    signal entered
    // The right arrow asks for the device's sub-menu.
    signal subMenuRequested

    // Tab and the arrow keys reach the row; Space, Return and Enter choose it.
    activeFocusOnTab: true
    Keys.onPressed: {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            if (!event.isAutoRepeat)
                row.clicked()
        } else if (event.key === Qt.Key_Right && row.subMenuArrowVisible) {
            event.accepted = true
            row.subMenuRequested()
        }
    }

    implicitWidth: 10 + 20 + 8 + label.implicitWidth + (warningShown ? 8 + 20 : 0) + 8 + 20 + 10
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
        visible: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
    }
    Text {
        id: label
        anchors.left: iconImage.right
        anchors.leftMargin: 8
        anchors.right: warningSign.visible ? warningSign.left : arrow.visible ? arrow.left : parent.right
        anchors.rightMargin: warningSign.visible || arrow.visible ? 8 : 10
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.regularFontSize
        color: row.selected ? AppStyle.white : AppStyle.grey30
    }
    Image {
        id: warningSign
        objectName: "warningSign"
        anchors.right: arrow.visible ? arrow.left : parent.right
        anchors.rightMargin: arrow.visible ? 8 : 10
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        source: AppStyle.notifWarningIcon
        sourceSize: Qt.size(20, 20)
        visible: row.warningShown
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
    // Inside the row: the menu's frame ends at its edge.
    FocusRing {
        target: row
        border.color: row.selected ? AppStyle.white : AppStyle.focusRingColor
        x: distance
        y: distance
        width: row.width - 2 * distance
        height: row.height - 2 * distance
        targetRadius: 2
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

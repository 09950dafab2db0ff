import QtQuick 2.15
import QQuickItemsCollection 2.10
import "../Styles"

// A row of the device menu: icon and label.
RoundedRectangle {
    id: row

    property alias icon: iconImage.source
    property alias text: label.text
    readonly property alias iconItem: iconImage
    readonly property alias label: label
    readonly property alias containsMouse: area.containsMouse

    signal clicked

    implicitWidth: 10 + 20 + 8 + label.implicitWidth + 10
    implicitHeight: Math.max(AppStyle.popupItemHeight, label.implicitHeight)
    radius: 4
    color: area.containsMouse ? AppStyle.grey95 : AppStyle.transparent

    Image {
        id: iconImage
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        sourceSize: Qt.size(20, 20)
    }
    Text {
        id: label
        anchors.left: iconImage.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.regularFontSize
        color: AppStyle.grey30
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked()
    }
}

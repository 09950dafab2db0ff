import QtQuick 2.15
import "../Styles"

// The frame of a screen: a header band, the body and the status bar at the bottom.
Rectangle {
    id: shape

    default property alias content: body.data
    property alias header: headerBand.data
    property alias statusBar: statusBar
    property alias headerVisible: headerBand.visible
    property alias statusBarVisible: statusBar.visible

    color: AppStyle.white

    Rectangle {
        id: headerBand
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: AppStyle.screenHeaderHeight
        color: AppStyle.grey86
    }
    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: headerBand.visible ? headerBand.bottom : parent.top
        anchors.bottom: statusBar.visible ? statusBar.top : parent.bottom
    }
    StatusBar {
        id: statusBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: AppStyle.screenStatusBarHeight
    }
}

import QtQuick 2.15
import "../Styles"

// A collapsible group of the sidebar: a header caption with an arrow, and rows below it.
Item {
    id: group

    property alias headerCaption: headerLabel.text
    property var contentModel
    property alias delegate: rows.delegate
    property bool expanded: false

    // As wide as the header or the widest row, open or closed, so that opening a group never
    // widens the sidebar.
    implicitWidth: {
        var widest = headerArea.implicitWidth
        for (var i = 0; i < contentColumn.children.length; ++i)
            widest = Math.max(widest, contentColumn.children[i].implicitWidth)
        return widest
    }
    implicitHeight: headerArea.height + (expanded ? contentColumn.implicitHeight : 0)

    QtObject {
        id: d
        // Set one turn after creation, once whoever made the group has opened it or not.
        property bool animated: false
    }

    Item {
        id: headerArea
        objectName: "header"
        anchors.left: parent.left
        anchors.right: parent.right
        height: Math.max(30, headerLabel.implicitHeight)
        implicitWidth: 20 + headerLabel.implicitWidth + 8 + 12 + 20

        HeadLabel {
            id: headerLabel
            objectName: "headerLabel"
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            fontSizeMode: Text.FixedSize
            textFormat: Text.PlainText
        }
        Image {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            source: AppStyle.sidebarArrow
            sourceSize: Qt.size(12, 12)
            rotation: group.expanded ? 180 : 0
        }
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: group.expanded = !group.expanded
        }
    }
    Column {
        id: contentColumn
        objectName: "content"
        anchors.top: headerArea.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        visible: group.expanded
        opacity: 0
        states: State {
            when: group.expanded
            PropertyChanges { target: contentColumn; opacity: 1 }
        }
        // A group made expanded starts at its final opacity; only later changes fade.
        transitions: Transition {
            to: "*"
            enabled: d.animated
            NumberAnimation { property: "opacity"; duration: 350 }
        }
        Repeater {
            id: rows
            model: group.contentModel
        }
    }

    Component.onCompleted: Qt.callLater(function () { d.animated = true })
}

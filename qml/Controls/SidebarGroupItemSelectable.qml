import QtQuick 2.15
import "../Styles"

// A sidebar entry that is also a group: clicking it selects, its arrow alone opens or closes the
// rows below it, which are indented.
Item {
    id: group

    property alias icon: headerButton.icon
    property alias caption: headerButton.caption
    property alias selected: headerButton.selected
    property var contentModel
    property alias delegate: rows.delegate
    property bool expanded: false
    // How far the rows below are indented.
    property int rowIndent: 25
    readonly property alias arrow: arrowArea
    readonly property alias content: contentColumn

    signal clicked

    // As wide as the entry with room for its arrow, or the widest indented row, open or closed.
    implicitWidth: {
        var widest = headerButton.implicitWidth + 9 + arrowArea.width
        for (var i = 0; i < contentColumn.children.length; ++i)
            widest = Math.max(widest, rowIndent + contentColumn.children[i].implicitWidth)
        return widest
    }
    implicitHeight: headerButton.height + (expanded ? contentColumn.implicitHeight : 0)

    QtObject {
        id: d
        // Set one turn after creation, once whoever made the group has opened it or not.
        property bool animated: false
    }

    SidebarButton {
        id: headerButton
        objectName: "header"
        anchors.left: parent.left
        anchors.right: parent.right
        height: implicitHeight
        onClicked: group.clicked()
    }
    Item {
        id: arrowArea
        anchors.right: headerButton.right
        anchors.rightMargin: 9
        anchors.verticalCenter: headerButton.verticalCenter
        width: 12
        height: 12
        Image {
            anchors.fill: parent
            source: AppStyle.sidebarArrow
            sourceSize: Qt.size(12, 12)
            rotation: group.expanded ? 180 : 0
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            cursorShape: Qt.PointingHandCursor
            onClicked: group.expanded = !group.expanded
        }
    }
    Column {
        id: contentColumn
        objectName: "content"
        anchors.top: headerButton.bottom
        anchors.left: parent.left
        anchors.leftMargin: group.rowIndent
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

import QtQuick 2.15
import QtQuick.Window 2.15
import KelvorQml 2.10
import "../Styles"
import "../Popups"

// The bell of the top bar: a badge counts the events that arrived since the user last looked, and a
// click opens the last ten events of the selected adapter.
Item {
    id: bell
    objectName: "bellNotifications"

    readonly property var adapter: AdapterListModel.currentItem
    readonly property bool hasAdapter: adapter !== null && adapter !== undefined
    // The main screen may switch the bell off too, through `enabled`.
    readonly property bool active: enabled && hasAdapter
    property int counter: 0
    readonly property bool badgeVisible: counter > 0 && hasAdapter
    readonly property string badgeText: badgeTextFor(counter)
    readonly property alias dropDown: dropDown
    readonly property alias events: lastEvents
    readonly property alias elapsedTimer: elapsedTimer

    function badgeTextFor(count) {
        return count > 99 ? "99+" : String(count)
    }
    function resetCounter() {
        counter = 0
    }
    function toggle() {
        if (!active)
            return
        resetCounter()
        if (dropDown.showing) {
            dropDown.close()
            return
        }
        var window = bell.Window.window
        list.maximumHeight = window ? window.height - AppStyle.screenHeaderHeight - AppStyle.screenStatusBarHeight
                                      - linkArea.height : 400
        list.populated = true
        dropDown.open(bellImage, 0, 0)
        list.positionViewAtBeginning()
    }
    function openAllNotifications() {
        dropDown.close()
        if (typeof sidebar !== "undefined" && sidebar)
            sidebar.openPageNotification()
    }

    width: 24
    height: 24

    Connections {
        target: EventListModel
        function onRowsInserted(parent, first, last) { bell.counter += last - first + 1 }
    }
    Connections {
        target: AdapterListModel
        function onNewAdapterSelected() { bell.resetCounter() }
    }
    Connections {
        target: typeof messenger !== "undefined" ? messenger : null
        function onNoMoreNewEvents() { bell.resetCounter() }
    }

    EventLastNthProxyModel {
        id: lastEvents
        sourceModel: EventListModel
        adapterSN: bell.hasAdapter ? bell.adapter.serial : ""
    }
    Timer {
        id: elapsedTimer
        interval: 10000
        repeat: true
        triggeredOnStart: true
        running: dropDown.showing
        onTriggered: lastEvents.updateElapsedTime()
    }

    Image {
        id: bellImage
        anchors.fill: parent
        source: AppStyle.notificationIcon
        sourceSize: Qt.size(width, height)
        opacity: bell.active ? 1 : 0.4
        MouseArea {
            anchors.fill: parent
            enabled: bell.active
            cursorShape: Qt.PointingHandCursor
            onClicked: bell.toggle()
        }
    }
    Rectangle {
        objectName: "bellBadge"
        visible: bell.badgeVisible
        x: parent.width - width / 2 - 2
        y: -height / 2 + 2
        height: 18
        width: Math.max(height, badgeLabel.implicitWidth + 8)
        radius: height / 2
        color: AppStyle.redRegular
        Text {
            id: badgeLabel
            anchors.centerIn: parent
            text: bell.badgeText
            color: AppStyle.white
            font.family: AppFonts.latoBold
            font.pixelSize: AppStyle.smallerThanSmallFontSize
        }
    }

    DropDown {
        id: dropDown
        // The list opens below the bell, aligned to the window's right edge where the bell sits.
        anchor: Item.BottomRight
        Column {
            ListView {
                id: list
                property real maximumHeight: 400
                // Rows are made when the list first opens, not with the main screen.
                property bool populated: false
                width: 350
                height: Math.min(contentHeight, maximumHeight)
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: populated ? lastEvents : null
                delegate: Item {
                    width: list.width
                    height: 64
                    StatusIcon {
                        id: icon
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        severityType: model.evtSeverity
                    }
                    Text {
                        anchors.left: icon.right
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: model.description
                        color: AppStyle.grey13
                        font.family: AppFonts.latoRegular
                        font.pixelSize: AppStyle.smallFontSize
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: AppStyle.grey90
                    }
                }
            }
            Item {
                id: linkArea
                width: 350
                height: 44
                LinkItem {
                    anchors.centerIn: parent
                    text: qsTr("View all notifications")
                    onClicked: bell.openAllNotifications()
                }
            }
        }
    }
}

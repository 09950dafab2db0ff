import QtQuick 2.15
import KelvorQml 2.10
import "../Styles"
import "../Popups"

// The list of the selected device's background jobs, sliding up from the bottom of the window.
// It closes on a click outside, on "Show less" and by itself when the last job leaves the list.
Popup {
    id: taskView

    property int popupWidth: 610
    property int popupTopMargin: 72
    property real popupMaxHeight: 400
    property string headerText
    // True while shown; false from the moment it starts to close.
    property bool opened: false
    // The bottom of the popup layer, where the frame rests while closed.
    readonly property real layerBottom: popupMaxHeight + popupTopMargin

    signal hidden

    substrateColor: "transparent"
    substrateOpacity: 0

    function close() {
        opened = false
    }
    // The frame is down and the popup closing: take it away.
    function slideFinished(frameY) {
        if (!opened && showing && frameY >= layerBottom) {
            hidePopup()
            hidden()
        }
    }

    // Row state from the row's flags, in this order of precedence.
    function rowState(row) {
        if (row.running) return "running"
        if (row.paused) return "paused"
        if (row.aborted) return "aborted"
        if (row.failed) return "failed"
        if (row.autoPaused) return "autoPaused"
        return "done"
    }
    function leftAction(row, state) {
        switch (state) {
        case "running": BackgroundTaskListModel.pause(row); break
        case "paused": BackgroundTaskListModel.resume(row); break
        // A failed job's retry button restarts it, as an aborted one would be.
        case "aborted":
        case "failed": BackgroundTaskListModel.restart(row); break
        default: return false
        }
        refreshAfterControl()
        return true
    }
    function rightAction(row, state, ready) {
        if (state === "running" || state === "paused") {
            BackgroundTaskListModel.abort(row)
            refreshAfterControl()
            return true
        }
        if (state === "aborted" || state === "failed" || state === "autoPaused" || ready) {
            BackgroundTaskListModel.remove(row)
            return true
        }
        return false
    }
    // Show the job's new state at once instead of at the next poll.
    function refreshAfterControl() {
        if (!NotificationReceiver.fetchAllEvents()) {
            PackageVDListModel.fetchAll()
            PDListModel.fetchAll()
        }
    }

    onFocusLost: close()
    onShowingChanged: if (showing) opened = true

    Connections {
        target: BackgroundTaskListModel
        function onCountChanged() {
            if (BackgroundTaskListModel.count === 0)
                taskView.close()
        }
    }

    popupBody: Component {
        PopupBorders {
            id: frame
            objectName: "taskViewFrame"

            readonly property real contentHeight: header.height + 2 + jobList.contentHeight + 30 + 2 * verticalPadding
            readonly property real restY: taskView.layerBottom - boxHeight - 2 * glow

            boxX: glow
            boxWidth: taskView.popupWidth
            boxHeight: Math.min(contentHeight, taskView.popupMaxHeight)
            y: taskView.opened ? restY : taskView.layerBottom

            // Made while closed, so the first move is the slide up.
            Behavior on y {
                NumberAnimation {
                    duration: 800
                    easing.type: Easing.OutQuint
                }
            }
            onYChanged: taskView.slideFinished(y)

            Rectangle {
                id: header
                width: parent.width
                height: Math.max(40, headerLabel.implicitHeight + 10)
                color: AppStyle.grey95
                Text {
                    id: headerLabel
                    objectName: "headerText"
                    anchors.left: parent.left
                    anchors.leftMargin: 30
                    anchors.right: lessBlock.left
                    anchors.rightMargin: 30
                    anchors.verticalCenter: parent.verticalCenter
                    text: taskView.headerText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: AppStyle.grey13
                    font.family: AppFonts.latoRegular
                    font.pixelSize: AppStyle.regularFontSize
                }
                Rectangle {
                    id: lessBlock
                    anchors.right: parent.right
                    height: parent.height
                    width: Math.max(taskView.popupWidth / 4, lessLink.implicitWidth + 20)
                    color: AppStyle.white
                    LinkItem {
                        id: lessLink
                        objectName: "showLessLink"
                        anchors.centerIn: parent
                        text: qsTr("Show less")
                        onClicked: taskView.close()
                    }
                }
            }
            Rectangle {
                id: separator
                anchors.top: header.bottom
                width: parent.width
                height: 2
                color: AppStyle.grey90
            }
            ListView {
                id: jobList
                objectName: "jobList"
                anchors.top: separator.bottom
                anchors.topMargin: 20
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.right: parent.right
                anchors.rightMargin: 20
                height: frame.boxHeight - 2 * frame.verticalPadding - header.height - 2 - 30
                clip: true
                spacing: 20
                boundsBehavior: Flickable.StopAtBounds
                model: BackgroundTaskListModel
                delegate: TaskViewItem {
                    objectName: "taskRow" + index
                    width: jobList.width
                    state: taskView.rowState(model)
                    taskTitle: model.description
                    percentage: model.percentage
                    supportBGAControl: model.supportBGAControl
                    supportRetry: model.supportRetry
                    supportAbort: model.supportAbort
                    supportBGAPercentage: model.supportBGAPercentage
                    onLeftButtonClicked: taskView.leftAction(index, state)
                    onRightButtonClicked: taskView.rightAction(index, state, model.ready)
                }
            }
        }
    }
}

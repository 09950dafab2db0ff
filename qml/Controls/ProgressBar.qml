import QtQuick 2.15
import KelvorQml 2.10
import "../Styles"

// The status bar's one-line count of the device's background jobs by state, with the link that
// opens the job list. It draws no bar despite its name.
Item {
    id: summary

    readonly property int readyCnt: BackgroundTaskListModel.readyStatusCount
    readonly property int runningCnt: BackgroundTaskListModel.runningStatusCount
    readonly property int pausedCnt: BackgroundTaskListModel.pausedStatusCount
    readonly property int autoPausedCnt: BackgroundTaskListModel.autoPausedStatusCount
    readonly property int abortedCnt: BackgroundTaskListModel.abortedStatusCount
    readonly property int failedCnt: BackgroundTaskListModel.failedStatusCount
    readonly property string statusString: summaryText(readyCnt, runningCnt, pausedCnt, autoPausedCnt, abortedCnt,
                                                       failedCnt)

    // Where the job list goes: centred in the window, up to the popup layer's height less its margin.
    readonly property Item popupLayer: typeof popupLoader !== "undefined" ? popupLoader : null
    property real windowWidth: popupLayer ? popupLayer.width : 0
    property real popupLayerHeight: popupLayer ? popupLayer.height : 0

    function summaryText(ready, running, paused, autoPaused, aborted, failed) {
        var parts = []
        if (ready > 0)
            parts.push(qsTr("%n job(s) ready", "0", ready))
        if (running > 0)
            parts.push(qsTr("%n job(s) running", "0", running))
        if (paused > 0 || autoPaused > 0)
            parts.push(qsTr("%n job(s) paused", "0", paused + autoPaused))
        if (aborted > 0)
            parts.push(qsTr("%n job(s) aborted", "0", aborted))
        if (failed > 0)
            parts.push(qsTr("%n job(s) failed", "0", failed))
        return parts.join(", ")
    }
    function showTaskView() {
        taskViewLoader.active = true
        taskViewLoader.item.showPopup()
    }

    visible: BackgroundTaskListModel.count > 0
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 10
        Text {
            objectName: "summaryText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth + 10, summary.width - moreLink.implicitWidth - row.spacing)
            text: summary.statusString
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 1
            color: AppStyle.grey13
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.regularFontSize
        }
        LinkItem {
            id: moreLink
            objectName: "showMoreLink"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Show more")
            onClicked: summary.showTaskView()
        }
    }

    // Made on "Show more" and dropped again once it has slid away.
    Loader {
        id: taskViewLoader
        objectName: "taskViewLoader"
        active: false
        sourceComponent: TaskView {
            popupX: (summary.windowWidth - popupWidth) / 2
            popupMaxHeight: summary.popupLayerHeight - popupTopMargin
            headerText: summary.statusString
            onHidden: taskViewLoader.active = false
        }
    }
}

import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../Styles"

// One background job: its text, up to two small control buttons, a thin progress line and the
// percentage. What the buttons do is the list's business; the row only says which was clicked.
GridLayout {
    id: item

    property real percentage: 0
    property string taskTitle
    property bool supportBGAControl: false
    property bool supportRetry: false
    property bool supportAbort: false
    property bool supportBGAPercentage: false
    property int buttonSize: 14
    property string formattedStringTemplate: "<font color='#ff0000'>%1</font> %2"

    readonly property bool leftButtonShown: leftButtonVisible(state, supportBGAControl, supportRetry)
    readonly property bool rightButtonShown: rightButtonVisible(state, supportAbort)
    readonly property string leftButtonIcon: leftIconFor(state)
    readonly property string rightButtonIcon: state === "done" ? AppStyle.jobDoneIcon : AppStyle.jobCancelIcon
    readonly property color textColor: state === "autoPaused" ? AppStyle.greyHovered : AppStyle.grey13

    signal leftButtonClicked
    signal rightButtonClicked

    // The title is rich text and the job text comes from the device (array names): escape it.
    function escapeHtml(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                           .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
    }
    function titleFor(rowState, title) {
        if (rowState === "aborted")
            return formattedStringTemplate.arg(qsTr("Aborted")).arg(escapeHtml(title))
        if (rowState === "failed")
            return formattedStringTemplate.arg(qsTr("Failed")).arg(escapeHtml(title))
        return escapeHtml(title)
    }
    function leftIconFor(rowState) {
        switch (rowState) {
        case "running": return AppStyle.jobPauseIcon
        case "paused": return AppStyle.jobPlayIcon
        case "failed": return AppStyle.jobRetryIcon
        default: return ""
        }
    }
    function leftButtonVisible(rowState, control, retry) {
        switch (rowState) {
        case "running":
        case "paused": return control
        case "failed": return control && retry
        default: return false
        }
    }
    function rightButtonVisible(rowState, abort) {
        return rowState === "done" || rowState === "aborted" || abort
    }

    state: "running"
    states: [
        State { name: "done" },
        State { name: "running" },
        State { name: "paused" },
        State { name: "aborted" },
        State { name: "failed" },
        State { name: "autoPaused" }
    ]

    columns: 2
    columnSpacing: 15
    rowSpacing: 10

    Text {
        objectName: "title"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        text: item.titleFor(item.state, item.taskTitle)
        textFormat: Text.RichText
        wrapMode: Text.WordWrap
        color: item.textColor
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.regularFontSize
    }
    Item {
        Layout.preferredWidth: 60
        Layout.preferredHeight: item.buttonSize
        Layout.rightMargin: 14
        Layout.alignment: Qt.AlignVCenter

        Row {
            anchors.right: parent.right
            spacing: 10
            IconButton {
                objectName: "leftButton"
                size: item.buttonSize
                visible: item.leftButtonShown
                source: item.leftButtonIcon
                onClicked: item.leftButtonClicked()
            }
            IconButton {
                objectName: "rightButton"
                size: item.buttonSize
                visible: item.rightButtonShown
                source: item.rightButtonIcon
                onClicked: item.rightButtonClicked()
            }
        }
    }

    Rectangle {
        objectName: "groove"
        Layout.columnSpan: 2
        Layout.fillWidth: true
        Layout.preferredHeight: 2
        radius: 2
        color: AppStyle.greyRegular
        Rectangle {
            objectName: "progress"
            height: parent.height
            radius: 2
            width: parent.width * item.percentage / 100
            color: AppStyle.blueRegular
        }
    }

    Text {
        objectName: "percentageText"
        Layout.columnSpan: 2
        visible: item.supportBGAPercentage
        text: "%1%".arg(item.percentage)
        textFormat: Text.PlainText
        color: item.state === "autoPaused" ? AppStyle.greyHovered : AppStyle.greyRegular
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.smallFontSize
    }

    component IconButton: Item {
        id: button
        property int size: 14
        property alias source: icon.source
        signal clicked
        width: size
        height: size
        // The job icons are drawn in greyRegular already; the software renderer cannot tint.
        Image {
            id: icon
            anchors.fill: parent
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectFit
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -3
            cursorShape: Qt.PointingHandCursor
            onClicked: button.clicked()
        }
    }
}

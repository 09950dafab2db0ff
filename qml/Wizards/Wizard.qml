import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import KelvorQml 2.10
import "../Styles"

// A modal dialog over the darkened window: a header with title, progress underline and close
// image, and a stack of pages whose current page sets the window's size.
Item {
    id: wizard

    property var initPage
    property string title: ""
    property bool animatedResizing: false
    property real progress: 0
    property bool infinityProgress: false
    readonly property bool animationRunning: heightAnimation.running
    readonly property bool pageMoving: stack.busy
    readonly property int defaultHeaderHeight: AppStyle.modalWizardHeaderHeight
    property alias icon: headerIcon
    default property alias data: stack.data
    property bool closeButtonVisible: true
    property bool useCustomCloseEventHandler: false
    readonly property alias stack: stack
    readonly property Item currentPage: stack.currentItem
    readonly property alias window: dialog
    readonly property alias underline: underline
    readonly property alias progressBar: progressBar
    readonly property alias closeImage: closeImage

    signal closeClicked
    signal lostFocus
    signal wizardClosing

    anchors.fill: parent

    function push(url) {
        return stack.push({ item: url, properties: { wizard: wizard }, immediate: true })
    }
    // Without an item only the top page goes; the stack reads a null item as "down to the first".
    function pop(item) {
        return stack.pop({ item: item === undefined || item === null ? undefined : item, immediate: true })
    }
    // A page still sliding would be animated on after its dialog is gone: whoever takes the dialog
    // away ends the slide first.
    function completePageMove() {
        if (stack.busy)
            stack.completeTransition()
    }
    function closeWizard() {
        completePageMove()
        if (typeof wizardLoader !== "undefined" && wizardLoader)
            wizardLoader.sourceComponent = undefined
    }
    function handleClose(byCloseImage) {
        if (byCloseImage)
            closeClicked()
        else
            lostFocus()
        wizardClosing()
        if (!useCustomCloseEventHandler)
            closeWizard()
    }

    Rectangle {
        id: overlay
        anchors.fill: parent
        color: AppStyle.black
        opacity: 0.6
    }
    MouseArea {
        anchors.fill: parent
        onClicked: wizard.handleClose(false)
    }

    Rectangle {
        id: dialog
        anchors.centerIn: parent
        width: wizard.currentPage ? wizard.currentPage.implicitWidth : 0
        height: (wizard.currentPage ? wizard.currentPage.implicitHeight : 0) + wizard.defaultHeaderHeight
        radius: 6
        color: AppStyle.white
        border.width: 2
        border.color: AppStyle.grey93
        visible: wizard.currentPage !== null

        Behavior on height {
            enabled: wizard.animatedResizing
            NumberAnimation {
                id: heightAnimation
                duration: 200
                easing.type: Easing.OutQuint
            }
        }

        MouseArea {
            // Clicks inside the window stay inside.
            anchors.fill: parent
        }

        Item {
            id: header
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: AppStyle.modalWizardDefaultHMargins
            anchors.rightMargin: AppStyle.modalWizardDefaultHMargins
            height: AppStyle.modalWizardHeaderHeight - underline.height

            Image {
                id: headerIcon
                visible: false
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: titleText.implicitHeight
                fillMode: Image.PreserveAspectFit
                source: AppStyle.notifWarningIcon
                sourceSize: Qt.size(width, width)
            }
            Text {
                id: titleText
                anchors.left: headerIcon.visible ? headerIcon.right : parent.left
                anchors.leftMargin: headerIcon.visible ? 10 : 0
                anchors.right: closeImage.visible ? closeImage.left : parent.right
                anchors.rightMargin: closeImage.visible ? 10 : 0
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                text: wizard.title
                textFormat: Text.PlainText
                color: AppStyle.grey13
                font.family: AppFonts.latoBold
                font.pixelSize: 24
                font.weight: Font.DemiBold
            }
            Image {
                id: closeImage
                visible: wizard.closeButtonVisible
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                source: AppStyle.closeIcon
                sourceSize: Qt.size(width, height)
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: wizard.handleClose(true)
                }
            }
        }

        Rectangle {
            id: underline
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: AppStyle.modalWizardDefaultHMargins
            anchors.rightMargin: AppStyle.modalWizardDefaultHMargins
            height: 2
            radius: 1
            color: AppStyle.greyHovered
            clip: true

            Rectangle {
                id: progressBar
                height: parent.height
                radius: 1
                color: AppStyle.blueRegular
                visible: !wizard.infinityProgress
                width: parent.width * Math.max(0, Math.min(1, wizard.progress))
            }
            Rectangle {
                id: sweep
                height: parent.height
                width: 100
                radius: 1
                color: AppStyle.blueRegular
                visible: wizard.infinityProgress
                x: -width
                NumberAnimation on x {
                    id: sweepAnimation
                    running: false
                    from: -sweep.width
                    to: underline.width
                    duration: 3000
                }
            }
            Timer {
                interval: 3000
                repeat: true
                triggeredOnStart: true
                running: wizard.infinityProgress && wizard.visible
                onTriggered: sweepAnimation.restart()
                onRunningChanged: if (!running) sweepAnimation.stop()
            }
        }

        QC1.StackView {
            id: stack
            anchors.top: underline.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            Component.onCompleted: {
                if (wizard.initPage === undefined || wizard.initPage === null || wizard.initPage === "") {
                    console.log("!!! init page wasn't defined")
                    return
                }
                push({ item: wizard.initPage, properties: { wizard: wizard }, immediate: true })
            }
        }
    }
}

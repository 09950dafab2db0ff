import QtQuick 2.15
import "../Styles"
import "../Controls"

// A wizard page with a footer: the body scrolls when it is taller than the room the window leaves.
WizardPageBase {
    id: page

    default property alias data: body.data
    readonly property alias body: body
    readonly property alias flickable: flick
    readonly property alias footer: footer
    readonly property int chromeHeight: AppStyle.modalWizardDefaultTopMargin + AppStyle.modalWizardDefaultBottomMargin
                                        + AppStyle.modalWizardFooterHeight
    readonly property bool scrolls: bodyHeight > flick.height

    implicitWidth: Math.min(paddedBodyWidth, windowWidth)
    implicitHeight: Math.min(bodyHeight, windowHeight - chromeHeight - AppStyle.modalWizardHeaderHeight) + chromeHeight

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.topMargin: AppStyle.modalWizardDefaultTopMargin
        anchors.leftMargin: AppStyle.modalWizardDefaultHMargins
        anchors.rightMargin: AppStyle.modalWizardDefaultHMargins
        anchors.bottomMargin: AppStyle.modalWizardDefaultBottomMargin + AppStyle.modalWizardFooterHeight
        contentWidth: width
        contentHeight: page.bodyHeight
        boundsBehavior: Flickable.StopAtBounds
        interactive: page.scrolls
        clip: true
        visible: !page.bodyHidden
        Item {
            id: body
            width: flick.width
            height: Math.max(page.bodyHeight, flick.height)
        }
    }
    ScrollBar {
        target: flick
        verticalOrientation: true
        visible: page.scrolls && flick.visible
        x: flick.x + flick.width + (AppStyle.modalWizardDefaultHMargins - width) / 2
        y: flick.y
    }
    Rectangle {
        id: footer
        anchors.left: page.left
        anchors.right: page.right
        anchors.bottom: page.bottom
        height: AppStyle.modalWizardFooterHeight
        color: AppStyle.grey93
        radius: 6
        // Only the lower corners are rounded.
        Rectangle {
            anchors.top: parent.top
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }
}

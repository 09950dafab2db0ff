import QtQuick 2.15
import KelvorQml 2.10
import "../../Styles"
import "../../Controls"
import ".."

// What to push on the device, then "Please wait" while it works, or why the request ended.
ButtonsWizardPage {
    id: page
    objectName: "modifyRAIDRequestPage"

    readonly property string modifyState: wizard ? wizard.modifyState : "unsupported"
    readonly property var adapter: wizard ? wizard.currentAdapter : null
    readonly property bool waiting: modifyState === "confirmationWaiting"
    readonly property bool confirmed: modifyState === "confirmed"
    readonly property string text: messageText(modifyState, adapter)
    readonly property string pictureSource: picture(waiting, adapter)

    // The marked picture shows what to push; the other one the device as it is.
    readonly property var pictures: {
        var folder = "qrc:///resources/images/"
        var cedar = [folder + "Bivane_Dock_Cedar_with_marked_power.png", folder + "Bivane_Dock_Cedar.png"]
        var table = {}
        table[EnumTypes.SubDevice_Kelvor_Birch] = [folder + "Birch_with_marked_power.png", folder + "Birch_back_side.png"]
        table[EnumTypes.SubDevice_Kelvor_Alder] = [folder + "Alder_with_marked_power.png", folder + "Alder_TBT3.png"]
        table[EnumTypes.SubDevice_Kelvor_Hazel] = [folder + "reset_hazel.png", folder + "reset_hazel_accepted.png"]
        table[EnumTypes.SubDevice_Kelvor_Juniper] = [folder + "reset_juniper.svg", folder + "reset_juniper_accepted.svg"]
        table[EnumTypes.SubDevice_Kelvor_Cedar] = cedar
        table[EnumTypes.SubDevice_Kelvor_CedarDCv2] = cedar
        table[EnumTypes.SubDevice_Kelvor_CedarDCv2PID0x1101] = cedar
        return table
    }

    function adapterUsable(item) {
        if (!item) {
            LogUI.error("Current adapter item is undefined!")
            return false
        }
        if (pictures[item.subDevice] === undefined) {
            LogUI.error("Current adapter item's subdevice is unsupported!")
            return false
        }
        return true
    }
    function messageText(stateName, item) {
        switch (stateName) {
        case "confirmationWaiting":
            if (!adapterUsable(item))
                return ""
            if (item.subDevice === EnumTypes.SubDevice_Kelvor_Hazel || item.subDevice === EnumTypes.SubDevice_Kelvor_Juniper)
                return qsTr("Use the end of a small pointed object to push the RAID confirmation button.")
            return qsTr("Push the power button to confirm the modification to the array.")
        case "confirmed":
            return qsTr("Please wait")
        case "confirmationError":
            return qsTr("The request has been canceled due to a timeout.")
        default:
            return ""
        }
    }
    // The text says why a device has no picture; the picture says nothing more.
    function picture(marked, item) {
        if (!item || pictures[item.subDevice] === undefined)
            return ""
        return pictures[item.subDevice][marked ? 0 : 1]
    }

    bodyHeight: Math.max(busy.height, message.implicitHeight) + 20 + devicePicture.height
    leftButton.visible: false
    rightButton.caption: waiting ? qsTr("Cancel") : qsTr("OK")
    rightButton.visible: !confirmed
    onRightButtonClicked: {
        wizard.cancelRAIDRequest()
        wizard.closeWizard()
    }

    AnimatedImage {
        id: busy
        objectName: "busyIndicator"
        width: 20
        height: 20
        anchors.left: parent.left
        anchors.top: parent.top
        visible: page.confirmed
        playing: page.confirmed
        source: AppStyle.loadingIcon
    }
    Text {
        id: message
        objectName: "message"
        anchors.top: parent.top
        anchors.left: page.confirmed ? busy.right : parent.left
        anchors.leftMargin: page.confirmed ? 10 : 0
        anchors.right: parent.right
        horizontalAlignment: page.confirmed ? Text.AlignLeft : Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: page.text
        color: AppStyle.grey13
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.regularFontSize
    }
    Image {
        id: devicePicture
        objectName: "devicePicture"
        anchors.top: message.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: 300
        height: source != "" ? 200 : 0
        fillMode: Image.PreserveAspectFit
        source: page.pictureSource
        sourceSize: Qt.size(width, height)
    }
}

import QtQuick 2.15
import "../../Styles"
import ".."

// A warning with one or two buttons. The close image and a click outside count as the left
// button (or as the only one); each way of closing runs its callback once.
Wizard {
    id: warning

    property string text: ""
    property string confirmCaption: qsTr("OK")
    property string refuseCaption: ""
    property var confirmCallback: null
    property var refuseCallback: null
    property bool done: false

    title: qsTr("Warning")
    icon.visible: true
    progress: 1
    useCustomCloseEventHandler: true
    onWizardClosing: finish(refuseCaption === "" ? true : false)

    function finish(confirmed) {
        if (done)
            return
        done = true
        var callback = confirmed ? confirmCallback : refuseCallback
        if (typeof callback === "function")
            callback()
        if (typeof wizardLoader !== "undefined" && wizardLoader && wizardLoader.item === warning)
            closeWizard()
        else if (typeof popupLoader !== "undefined" && popupLoader)
            popupLoader.closePopup()
    }

    initPage: Component {
        ButtonsWizardPage {
            bodyHeight: message.implicitHeight
            leftButton.visible: warning.refuseCaption !== ""
            leftButton.caption: warning.refuseCaption
            rightButton.caption: warning.confirmCaption
            onLeftButtonClicked: warning.finish(false)
            onRightButtonClicked: warning.finish(true)
            Text {
                id: message
                objectName: "warningText"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: warning.text
                color: AppStyle.grey13
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.regularFontSize
            }
        }
    }
}

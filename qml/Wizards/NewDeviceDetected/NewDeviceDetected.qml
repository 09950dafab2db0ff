import QtQuick 2.15
import KelvorQml 2.10
import "../../Styles"
import "../../Controls"
import ".."

// Asked when a device is connected: go to it now?
Wizard {
    id: wizard

    property string newDeviceSerial: ""
    property string newDeviceDescription: ""
    property string newDeviceAlias: ""
    // Set by the main window when it had to reset the screen while this question was open.
    property bool forceResetScreenIndex: false
    readonly property string deviceName: newDeviceAlias !== "" ? newDeviceAlias : newDeviceDescription

    title: qsTr("New device detected")
    progress: 1
    useCustomCloseEventHandler: true
    initPage: questionPage
    onWizardClosing: cancel()

    function cancel() {
        var resetNeeded = forceResetScreenIndex
        popupLoader.closePopup()
        if (resetNeeded)
            resetScreenIndex()
    }
    function accept() {
        var serial = newDeviceSerial
        popupLoader.closePopup()
        if (serial === "")
            return
        AdapterListModel.extendItem(serial)
        resetScreenIndex()
    }

    Component {
        id: questionPage
        ButtonsWizardPage {
            bodyHeight: question.implicitHeight
            leftButton.caption: qsTr("Cancel")
            rightButton.caption: qsTr("OK")
            onLeftButtonClicked: wizard.cancel()
            onRightButtonClicked: wizard.accept()
            Label {
                id: question
                objectName: "question"
                width: parent.width
                textFormat: Text.PlainText
                //: Placeholder is adapter name, for example: Kelvor Pentvane.
                text: qsTr("Do you want to go to %1?").arg(wizard.deviceName)
            }
        }
    }
}

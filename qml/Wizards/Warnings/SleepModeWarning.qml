import QtQuick 2.15
import "../../Styles"
import "../../Controls"
import ".."

// Confirmation before a device is put to sleep.
Wizard {
    id: wizard

    property string adapterDescription: qsTr("Kelvor adapter")
    property var callback: null

    title: qsTr("Sleep mode")
    progress: 1
    initPage: sleepPage

    function sleep() {
        if (typeof callback === "function")
            callback()
        else
            console.warn("callback is not a function!")
        closeWizard()
    }

    Component {
        id: sleepPage
        ButtonsWizardPage {
            bodyHeight: text.implicitHeight
            //: Button text, activate sleep mode on Kelvor Adappter
            leftButton.caption: qsTr("Sleep")
            rightButton.caption: qsTr("Cancel")
            onLeftButtonClicked: wizard.sleep()
            onRightButtonClicked: wizard.closeWizard()
            Label {
                id: text
                objectName: "question"
                width: parent.width
                textFormat: Text.PlainText
                //: Placeholder is adapter name.
                text: qsTr("Are you sure you want to place %1 into sleep mode?").arg(wizard.adapterDescription) + " "
                      + qsTr("All data transfers in progress will be lost. However, initialization and synchronization tasks will continue when the device is powered on.")
            }
        }
    }
}

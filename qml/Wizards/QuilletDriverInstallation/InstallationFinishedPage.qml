import QtQuick 2.15
import "../../Controls"
import ".."

ButtonsWizardPage {
    id: page
    objectName: "driverInstallationFinishedPage"

    bodyHeight: text.implicitHeight
    leftButton.visible: false
    rightButton.caption: qsTr("OK")
    onActivatingPage: {
        wizard.title = qsTr("Installation successful")
        wizard.infinityProgress = false
    }
    onRightButtonClicked: wizard.requestClose()

    Label {
        id: text
        width: parent.width
        text: qsTr("Driver is successfully installed. If the device is not detected, please re-connect it to the host.")
    }
}

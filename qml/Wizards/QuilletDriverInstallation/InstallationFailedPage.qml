import QtQuick 2.15
import "../../Controls"
import ".."

ButtonsWizardPage {
    id: page
    objectName: "driverInstallationFailedPage"

    bodyWidth: mainApplicationWindow.width * 0.53
    bodyHeight: text.implicitHeight
    leftButton.visible: false
    rightButton.caption: qsTr("Ok")
    onActivatingPage: {
        wizard.title = qsTr("Unable to install driver")
        wizard.infinityProgress = false
    }
    onRightButtonClicked: wizard.requestClose()

    Label {
        id: text
        width: parent.width
        text: qsTr("Quit Tarnwell and launch it again. Make certain to disconnect all storage devices from the computer before relaunching Tarnwell.")
              + "\n\n"
              + qsTr("If you continue to receive this message, try uninstalling Tarnwell and download the most recent version from our support site.")
    }
}

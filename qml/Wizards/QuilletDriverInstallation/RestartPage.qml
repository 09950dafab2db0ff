import QtQuick 2.15
import KelvorQml 2.10
import "../../Controls"
import ".."

ButtonsWizardPage {
    id: page
    objectName: "driverRestartPage"

    bodyHeight: text.implicitHeight
    leftButton.caption: qsTr("Later")
    rightButton.caption: qsTr("Restart Now")
    onActivatingPage: {
        wizard.title = qsTr("Restart Your Computer")
        wizard.infinityProgress = false
    }
    onLeftButtonClicked: wizard.requestClose()
    onRightButtonClicked: launcher.start("/sbin/shutdown", ["-r", "now"])

    ScriptLauncher {
        id: launcher
    }
    Label {
        id: text
        width: parent.width
        text: qsTr("Restart your computer to complete the driver update.")
    }
}

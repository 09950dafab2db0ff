import QtQuick 2.15
import KelvorQml 2.10
import "../../Styles"
import "../../Controls"
import ".."

// The driver extension waits for the user's approval in the system settings.
ButtonsWizardPage {
    id: page
    objectName: "driverDEXTPermissionPage"

    // Darwin 24 moved the approval to the settings' extensions section.
    readonly property bool newSettings: QuilletDriverLoader.isOsVersionMoreThanSonoma
    readonly property string settingsLink: newSettings
                                           ? "x-apple.systempreferences:com.apple.LoginItems-Settings.extension?ExtensionItems"
                                           : "x-apple.systempreferences:com.apple.preference.security?General"
    readonly property alias pollTimer: poll
    readonly property alias instructions: instructions

    bodyWidth: 700
    bodyHeight: column.implicitHeight
    // The illustration is 400 by 280 where the window has the room and smaller where it has not, so
    // the instructions below it are read without scrolling.
    readonly property real imageHeight: Math.max(120, Math.min(280, windowHeight - chromeHeight
                                                               - AppStyle.modalWizardHeaderHeight
                                                               - texts.implicitHeight - column.spacing))
    // The wait can be given up: Cancel ends the installation.
    leftButton.caption: qsTr("Cancel")
    onLeftButtonClicked: {
        poll.stop()
        wizard.cancelInstallation()
    }
    rightButton.caption: qsTr("Go")
    onActivatingPage: {
        wizard.title = qsTr("App permission required")
        wizard.infinityProgress = true
    }
    onActivePage: poll.start()
    onRightButtonClicked: {
        launcher.start("/usr/bin/open", [settingsLink])
        poll.restart()
    }

    ScriptLauncher {
        id: launcher
    }
    Timer {
        id: poll
        interval: 5000
        repeat: true
        onTriggered: QuilletDriverLoader.tryContinueFromDEXTPermissionRequiredStep()
    }

    Column {
        id: column
        width: parent.width
        spacing: 16
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: height * 400 / 280
            height: page.imageHeight
            source: page.newSettings ? "qrc:///resources/images/driver_permissions.svg"
                                     : "qrc:///resources/images/driver_permission.png"
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectFit
        }
        Column {
            id: texts
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 2 * 150
            spacing: column.spacing
            Label {
                id: instructions
                width: parent.width
                text: page.newSettings
                      ? qsTr("Go to %1. \nClick on the information icon %2.\nFind the %3 and enable it.")
                        .arg("'System Settings>General>Login Items & Extensions>Driver Extensions'").arg("ⓘ")
                        .arg("'Kelvor Driver Installer'")
                      : qsTr("Please go to Privacy and Security settings to allow Tarnwell to install the driver. The installer cannot continue without permission.")
            }
            Label {
                width: parent.width
                text: "%1 %2".arg(qsTr("Admin credentials required."))
                             .arg(qsTr("If a reboot is required, please relaunch Tarnwell manually after the computer has restarted"))
            }
        }
    }
}

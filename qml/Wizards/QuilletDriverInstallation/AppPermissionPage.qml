import QtQuick 2.15
import KelvorQml 2.10
import "../../Styles"
import "../../Controls"
import ".."

// The system blocked the kernel extension until the user allows it in the security settings.
ButtonsWizardPage {
    id: page
    objectName: "driverAppPermissionPage"

    readonly property string securitySettingsLink: "x-apple.systempreferences:com.apple.preference.security?General"
    readonly property alias pollTimer: poll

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
        wizard.infinityProgress = false
    }
    onRightButtonClicked: {
        launcher.start("/usr/bin/open", [securitySettingsLink])
        poll.start()
    }

    ScriptLauncher {
        id: launcher
    }
    // Until the user has allowed it, every poll ends with the same code again.
    Timer {
        id: poll
        interval: 5000
        repeat: true
        onTriggered: QuilletDriverLoader.tryContinueFromPermissionRequiredStep()
    }

    Column {
        id: column
        width: parent.width
        spacing: 16
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: height * 400 / 280
            height: page.imageHeight
            source: "qrc:///resources/images/driver_permission.png"
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectFit
        }
        Column {
            id: texts
            width: parent.width
            spacing: column.spacing
            Label {
                width: parent.width
                text: qsTr("Click Go to open System Preferences > Security and Privacy and choose Allow for the Quillet driver.")
            }
            Label {
                width: parent.width
                text: qsTr("Admin credentials required.")
            }
            Label {
                width: parent.width
                text: qsTr("If a reboot is required, please relaunch the Tarnwell manually after the computer has restarted")
            }
        }
    }
}

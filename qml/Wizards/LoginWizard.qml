import QtQuick 2.15
import Qt.labs.settings 1.0
import KelvorQml 2.10
import "../Styles"
import "../Controls"

// Sign-in with the user name and password of an administrator of this computer.
Wizard {
    id: wizard

    property string deviceName: "Tarnwell"
    readonly property alias storedLogin: storedLogin

    title: qsTr("Log into %1").arg(deviceName)
    animatedResizing: true
    progress: 1
    initPage: loginPage

    Settings {
        id: storedLogin
        category: "login"
        property string username: ""
    }
    AuthorizationModel {
        id: authorization
    }

    Component {
        id: loginPage
        ButtonsWizardPage {
            id: page

            readonly property alias userInput: userInput
            readonly property alias passwordInput: passwordInput
            readonly property var authorizationModel: authorization

            bodyHeight: grid.implicitHeight
            leftButton.caption: qsTr("Cancel")
            rightButton.caption: qsTr("Sign in")
            onLeftButtonClicked: wizard.closeWizard()
            onRightButtonClicked: signIn()
            onActivePage: userInput.forceActiveFocus()

            function setHighlight(on) {
                userInput.redHighlight = on
                passwordInput.redHighlight = on
            }
            function signIn() {
                if (authorization.authenticate(userInput.text, passwordInput.text)) {
                    storedLogin.username = userInput.text
                    setHighlight(false)
                    changeScreen("qrc:///qml/ScreenIndex.qml")
                } else {
                    setHighlight(true)
                    console.log("login/password pair is incorrect")
                }
            }

            Column {
                id: grid
                width: parent.width
                spacing: 16
                readonly property real labelWidth: Math.ceil(Math.max(userLabel.implicitWidth, passwordLabel.implicitWidth))
                // Whole pixels, with room for the frame's right edge inside the page.
                readonly property real inputWidth: Math.floor(width - labelWidth - 24) - 2
                Label {
                    width: parent.width
                    text: qsTr("Enter the computer's administrator username and password.")
                    font.pixelSize: AppStyle.smallFontSize
                }
                Row {
                    spacing: 24
                    Text {
                        id: userLabel
                        width: grid.labelWidth
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Username")
                        color: AppStyle.grey13
                        font.family: AppFonts.latoBold
                        font.weight: Font.DemiBold
                        font.pixelSize: AppStyle.regularFontSize
                    }
                    Input {
                        id: userInput
                        width: grid.inputWidth
                        placeholderText: qsTr("Computer administrator")
                        text: storedLogin.username
                        KeyNavigation.tab: passwordInput
                        onTextChanged: page.setHighlight(false)
                        onAccepted: page.signIn()
                    }
                }
                Row {
                    spacing: 24
                    Text {
                        id: passwordLabel
                        width: grid.labelWidth
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Password")
                        color: AppStyle.grey13
                        font.family: AppFonts.latoBold
                        font.weight: Font.DemiBold
                        font.pixelSize: AppStyle.regularFontSize
                    }
                    Input {
                        id: passwordInput
                        width: grid.inputWidth
                        echoMode: TextInput.Password
                        KeyNavigation.tab: userInput
                        onTextChanged: page.setHighlight(false)
                        onAccepted: page.signIn()
                    }
                }
            }
        }
    }
}

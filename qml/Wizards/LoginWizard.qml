import QtQuick 2.15
import QtQuick.Layouts 1.15
import Qt.labs.settings 1.0
import KelvorQml 2.10
import "../Styles"
import "../Controls"
import "."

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

            GridLayout {
                id: grid
                width: parent.width
                columns: 2
                columnSpacing: 24
                rowSpacing: 16
                Label {
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    text: qsTr("Enter the computer's administrator username and password.")
                    font.pixelSize: AppStyle.smallFontSize
                }
                Text {
                    text: qsTr("Username")
                    color: AppStyle.grey13
                    font.family: AppFonts.latoBold
                    font.weight: Font.DemiBold
                    font.pixelSize: AppStyle.regularFontSize
                }
                Input {
                    id: userInput
                    Layout.fillWidth: true
                    placeholderText: qsTr("Computer administrator")
                    text: storedLogin.username
                    KeyNavigation.tab: passwordInput
                    onTextChanged: page.setHighlight(false)
                    onAccepted: page.signIn()
                }
                Text {
                    text: qsTr("Password")
                    color: AppStyle.grey13
                    font.family: AppFonts.latoBold
                    font.weight: Font.DemiBold
                    font.pixelSize: AppStyle.regularFontSize
                }
                Input {
                    id: passwordInput
                    Layout.fillWidth: true
                    echoMode: TextInput.Password
                    KeyNavigation.tab: userInput
                    onTextChanged: page.setHighlight(false)
                    onAccepted: page.signIn()
                }
            }
        }
    }
}

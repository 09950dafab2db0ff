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
        onAuthenticationFinished: if (wizard.currentPage) wizard.currentPage.concludeSignIn(accepted)
    }
    // While a back-off runs, its remaining seconds are read again each half second.
    Timer {
        interval: 500
        repeat: true
        running: authorization.retryWaitSeconds > 0
        onTriggered: authorization.updateRetryWait()
    }
    infinityProgress: authorization.checking

    Component {
        id: loginPage
        ButtonsWizardPage {
            id: page

            readonly property alias userInput: userInput
            readonly property alias passwordInput: passwordInput
            readonly property alias message: message
            readonly property var authorizationModel: authorization
            // No second attempt while one is being checked or the back-off runs.
            readonly property bool mayTry: !authorization.checking && authorization.retryWaitSeconds === 0

            bodyHeight: grid.implicitHeight
            leftButton.caption: qsTr("Cancel")
            rightButton.caption: qsTr("Sign in")
            rightButton.enabled: mayTry
            onLeftButtonClicked: wizard.closeWizard()
            onRightButtonClicked: signIn()
            onActivePage: userInput.forceActiveFocus()

            function setHighlight(on) {
                userInput.redHighlight = on
                passwordInput.redHighlight = on
            }
            function signIn() {
                if (!mayTry)
                    return
                authorization.startAuthentication(userInput.text, passwordInput.text)
            }
            function concludeSignIn(accepted) {
                if (accepted) {
                    storedLogin.username = userInput.text
                    setHighlight(false)
                    changeScreen("qrc:///qml/ScreenIndex.qml")
                } else {
                    setHighlight(true)
                    LogUI.info("login/password pair is incorrect")
                }
            }
            // What the dialog says under the fields, line by line: that it is checking, or why it
            // refused and how long the next attempt must wait.
            readonly property var messageLines: messageFor(authorization.checking, authorization.refusal,
                                                           authorization.retryWaitSeconds)
            function messageFor(checking, refusal, wait) {
                if (checking)
                    return [qsTr("Checking the user name and password...")]
                var lines = []
                if (refusal === AuthorizationModel.NotAdministrator)
                    lines.push(qsTr("This account is not an administrator of this computer."))
                else if (refusal === AuthorizationModel.WrongNameOrPassword)
                    lines.push(qsTr("The user name or password is incorrect."))
                if (wait > 0)
                    lines.push(qsTr("Too many failed attempts. Try again in %n second(s).", "", wait))
                return lines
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
                        readOnly: authorization.checking
                        placeholderText: qsTr("Computer administrator")
                        text: storedLogin.username
                        onTextChanged: page.setHighlight(false)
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
                        readOnly: authorization.checking
                        echoMode: TextInput.Password
                        onTextChanged: page.setHighlight(false)
                    }
                }
                Label {
                    id: message
                    objectName: "signInMessage"
                    width: parent.width
                    // Always there, empty or not, so the dialog keeps its size while it checks.
                    text: page.messageLines.join("\n")
                    color: authorization.checking ? AppStyle.grey30 : AppStyle.redRegular
                    font.pixelSize: AppStyle.smallFontSize
                }
            }
        }
    }
}

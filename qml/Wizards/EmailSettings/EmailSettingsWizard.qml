import QtQuick 2.15
import Qt.labs.settings 1.0
import KelvorQml 2.10
import "../../Styles"
import "../../Controls"
import ".."

// The e-mail notification settings, kept in the settings group "email". No screen opens it: this
// program sends no mail. The SMTP password is handed to the notification sender, which holds it in
// memory only; it is never written to the settings file.
Wizard {
    id: wizard

    readonly property alias stored: stored

    title: qsTr("Email Settings")
    progress: 1
    animatedResizing: true
    initPage: settingsPage

    // Read and written key by key, so that opening the wizard writes nothing: Cancel stores nothing.
    Settings {
        id: stored
        category: "email"

        // The settings file holds text: "false" must not read as true.
        function flag(key, fallback) {
            var value = stored.value(key, fallback)
            return typeof value === "boolean" ? value : String(value) === "true"
        }
        function number(key, fallback) {
            var value = parseInt(stored.value(key, fallback), 10)
            return isNaN(value) ? fallback : value
        }
        function text(key) {
            return String(stored.value(key, ""))
        }
    }

    Component {
        id: settingsPage
        ButtonsWizardPage {
            id: page

            readonly property bool customServer: serverType.currentIndex === 1
            readonly property alias notificationsSwitch: notificationsSwitch
            readonly property alias serverType: serverType
            readonly property alias infoBox: infoBox
            readonly property alias warningBox: warningBox
            readonly property alias errorBox: errorBox
            readonly property alias emailForm: emailForm
            readonly property alias serverForm: serverForm
            readonly property alias portForm: portForm
            readonly property alias sslBox: sslBox
            readonly property alias userForm: userForm
            readonly property alias passwordForm: passwordForm
            readonly property alias feedback: feedback
            readonly property var inputForms: [emailForm, serverForm, portForm, userForm, passwordForm]

            bodyHeight: customServer ? 360 : 140
            bodyWidth: Math.max(AppStyle.modalWizardDefaultWidth, content.widestLine)
            leftButton.caption: qsTr("Cancel")
            rightButton.caption: qsTr("Save")
            onLeftButtonClicked: wizard.closeWizard()
            onRightButtonClicked: save()

            function save() {
                stored.setValue("enabled", notificationsSwitch.checked)
                stored.setValue("useDefault", serverType.currentIndex === 0)
                stored.setValue("contentInfo", infoBox.checked)
                stored.setValue("contentWarn", warningBox.checked)
                stored.setValue("contentErrs", errorBox.checked)
                stored.setValue("email", emailForm.value)
                stored.setValue("smtpServer", serverForm.value)
                stored.setValue("smtpPort", portForm.value !== "" ? parseInt(portForm.value, 10)
                                                                 : (sslBox.checked ? 465 : 25))
                stored.setValue("smtpUseSSL", sslBox.checked)
                stored.setValue("userName", userForm.value)
                App.notificationSender.password = passwordForm.value
                wizard.closeWizard()
                App.notificationSender.updateConfig()
            }
            function resetInputs() {
                for (var i = 0; i < inputForms.length; ++i)
                    inputForms[i].textInput.redHighlight = false
                feedback.text = ""
                feedback.isError = false
            }

            Component.onCompleted: {
                serverType.currentIndex = stored.flag("useDefault", true) ? 0 : 1
                notificationsSwitch.checked = stored.flag("enabled", true)
                infoBox.checked = stored.flag("contentInfo", false)
                warningBox.checked = stored.flag("contentWarn", true)
                errorBox.checked = stored.flag("contentErrs", true)
                emailForm.value = stored.text("email")
                serverForm.value = stored.text("smtpServer")
                portForm.value = String(stored.number("smtpPort", 465))
                sslBox.checked = stored.flag("smtpUseSSL", true)
                userForm.value = stored.text("userName")
                passwordForm.value = App.notificationSender.password
            }

            Column {
                id: content
                width: parent.width
                spacing: 20

                // The one-line forms line their inputs up behind the widest of their labels.
                readonly property real formLabelWidth: Math.ceil(Math.max(emailLabelSize.advanceWidth,
                                                                          userLabelSize.advanceWidth,
                                                                          passwordLabelSize.advanceWidth))
                readonly property real widestLabel: Math.max(notificationsLabel.implicitWidth, contentLabel.implicitWidth,
                                                             formLabelWidth)
                readonly property real widestLine: widestLabel + 20 + Math.max(contentBoxes.implicitWidth,
                                                                               smtpLine.implicitWidth)

                TextMetrics {
                    id: emailLabelSize
                    font.family: AppFonts.latoRegular
                    font.pixelSize: AppStyle.regularFontSize
                    font.weight: Font.DemiBold
                    text: emailForm.text
                }
                TextMetrics {
                    id: userLabelSize
                    font.family: AppFonts.latoRegular
                    font.pixelSize: AppStyle.regularFontSize
                    font.weight: Font.DemiBold
                    text: userForm.text
                }
                TextMetrics {
                    id: passwordLabelSize
                    font.family: AppFonts.latoRegular
                    font.pixelSize: AppStyle.regularFontSize
                    font.weight: Font.DemiBold
                    text: passwordForm.text
                }
                Row {
                    id: topLine
                    width: parent.width
                    height: Math.max(notificationsSwitch.implicitHeight, serverType.implicitHeight, 32)
                    spacing: 20
                    Label {
                        id: notificationsLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Notifications")
                        wrapMode: Text.NoWrap
                    }
                    Switch {
                        id: notificationsSwitch
                        objectName: "notificationsSwitch"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Item {
                        width: Math.max(0, topLine.width - notificationsLabel.width - notificationsSwitch.width
                                           - serverLabel.width - serverType.width - 4 * topLine.spacing)
                        height: 1
                    }
                    Label {
                        id: serverLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Email server")
                        wrapMode: Text.NoWrap
                    }
                    ComboBox {
                        id: serverType
                        objectName: "serverType"
                        anchors.verticalCenter: parent.verticalCenter
                        dropDownAnchor: Item.BottomRight
                        titleColorScheme: AppStyle.grayTextScheme
                        model: [qsTr("Kelvor"), qsTr("Custom", "Custom E-Mail server type")]
                        onCurrentIndexChanged: page.resetInputs()
                    }
                }
                Row {
                    id: contentLine
                    spacing: 20
                    Label {
                        id: contentLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Content:")
                        wrapMode: Text.NoWrap
                    }
                    Row {
                        id: contentBoxes
                        spacing: 20
                        CheckBox {
                            id: infoBox
                            text: qsTr("Informational")
                        }
                        CheckBox {
                            id: warningBox
                            text: qsTr("Warning")
                        }
                        CheckBox {
                            id: errorBox
                            text: qsTr("Error")
                        }
                    }
                }
                InputFormHorizontal {
                    id: emailForm
                    labelWidth: content.formLabelWidth
                    width: parent.width
                    text: qsTr("Email")
                    placeholder: "name@example.com"
                }
                Column {
                    id: customBlock
                    width: parent.width
                    spacing: 20
                    visible: page.customServer

                    Row {
                        id: smtpLine
                        spacing: 20
                        InputFormHorizontal {
                            id: serverForm
                            width: 330
                            text: qsTr("SMTP server")
                            placeholder: "smtp.example.com"
                        }
                        InputFormHorizontal {
                            id: portForm
                            width: 100
                            text: qsTr("Port:")
                            placeholder: "25"
                            validator: IntValidator {
                                bottom: 1
                                top: 65535
                            }
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("SSL")
                            wrapMode: Text.NoWrap
                        }
                        CheckBox {
                            id: sslBox
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    InputFormHorizontal {
                        id: userForm
                        labelWidth: content.formLabelWidth
                        width: parent.width
                        text: qsTr("Username")
                        placeholder: "name@example.com"
                    }
                    InputFormHorizontal {
                        id: passwordForm
                        labelWidth: content.formLabelWidth
                        width: parent.width
                        text: qsTr("Password")
                        echoMode: TextInput.Password
                    }
                    Label {
                        id: feedback
                        property bool isError: false
                        width: parent.width
                        color: isError ? AppStyle.redRegular : AppStyle.greenRegular
                    }
                }
            }
        }
    }
}

import QtQuick 2.15
import KelvorQml 2.10
import "../../Controls"
import "../../Styles"
import ".."

// The maker's terms and conditions, licence agreement and privacy statement: all three must be
// accepted before the program is used, and only "Continue" leaves the popup.
Wizard {
    id: dataUsePolicies
    objectName: "dataUsePolicies"

    readonly property string descriptionStr: qsTr("Please read Kelvor's policies regarding app use and privacy. Policies must be accepted to continue.")
    readonly property string termsAndConditionsCheckUrl: "https://www.kelvor.com/legal/terms-and-conditions"
    readonly property string eulaCheckUrl: "https://www.kelvor.com/legal/eula"
    readonly property string privacyStatementCheckUrl: "https://www.kelvor.com/legal/privacy-policy"

    title: qsTr("Kelvor's application and data policies")
    progress: 1
    closeButtonVisible: false
    // A click beside the popup does not close it either.
    useCustomCloseEventHandler: true

    SettingsManager {
        id: settingsManager
    }

    initPage: Component {
        ButtonsWizardPage {
            id: page

            readonly property alias termsAndConditionsCheckBox: termsAndConditionsCheckBox
            readonly property alias eulaCheckBox: eulaCheckBox
            readonly property alias privacyStatementCheckBox: privacyStatementCheckBox

            bodyWidth: Math.max(grid.implicitWidth, AppStyle.modalWizardDefaultWidth)
            bodyHeight: content.implicitHeight
            leftButton.visible: false
            rightButton.caption: qsTr("Continue")
            rightButton.enabled: termsAndConditionsCheckBox.checked && eulaCheckBox.checked
                                 && privacyStatementCheckBox.checked
            onRightButtonClicked: {
                settingsManager.dataUsePoliciesAccepted = true
                popupLoader.closePopup()
            }

            // The description across both columns, then a box and its link in each row.
            Column {
                id: content
                width: parent.width
                spacing: 18

                Label {
                    objectName: "description"
                    width: parent.width
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 25
                    text: dataUsePolicies.descriptionStr
                }
                Grid {
                    id: grid
                    columns: 2
                    columnSpacing: 10
                    rowSpacing: 18
                    verticalItemAlignment: Grid.AlignVCenter

                    PolicyCheckBox {
                        id: termsAndConditionsCheckBox
                        objectName: "termsAndConditionsCheckBox"
                    }
                    PolicyLink {
                        objectName: "termsAndConditionsLink"
                        text: qsTr("Terms and Conditions")
                        onClicked: AddressOpener.openAddress(dataUsePolicies.termsAndConditionsCheckUrl)
                    }
                    PolicyCheckBox {
                        id: eulaCheckBox
                        objectName: "eulaCheckBox"
                    }
                    PolicyLink {
                        objectName: "eulaLink"
                        text: qsTr("End User License Agreement")
                        onClicked: AddressOpener.openAddress(dataUsePolicies.eulaCheckUrl)
                    }
                    PolicyCheckBox {
                        id: privacyStatementCheckBox
                        objectName: "privacyStatementCheckBox"
                    }
                    PolicyLink {
                        objectName: "privacyStatementLink"
                        text: qsTr("Privacy Statement")
                        onClicked: AddressOpener.openAddress(dataUsePolicies.privacyStatementCheckUrl)
                    }
                }
            }
        }
    }

    component PolicyCheckBox: CheckBox {
        text: qsTr("I accept the")
        checked: false
        indicatorBorderColor: AppStyle.blueRegular
    }
    component PolicyLink: LinkItem {
        font.pixelSize: AppStyle.regularFontSize
    }
}

import QtQuick 2.15
import KelvorQml 2.10
import "../../Styles"
import ".."

// The licence terms of the Qt framework, and the legal notices of the other software we use.
Wizard {
    id: wizard
    objectName: "licenseDetails"

    title: qsTr("Licence details")
    progress: 1
    useCustomCloseEventHandler: true
    onCloseClicked: popupLoader.closePopup()

    SettingsManager {
        id: settingsManager
    }

    initPage: Component {
        ButtonsWizardPage {
            bodyHeight: licenseText.implicitHeight
            bodyWidth: 640
            leftButton.caption: qsTr("Software Legal Notices")
            rightButton.caption: qsTr("OK")
            onLeftButtonClicked: settingsManager.showFile("3rdPartyLicenses/Software_Legal_Notices.pdf")
            onRightButtonClicked: popupLoader.closePopup()
            Text {
                id: licenseText
                objectName: "licenseText"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: settingsManager.licenseText()
                color: AppStyle.grey13
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.smallFontSize
            }
        }
    }
}

import QtQuick 2.15
import KelvorQml 2.10
import "../../Styles"
import "../../Controls"
import ".."

// Asks the user to let the program reach removable volumes.
Wizard {
    id: wizard

    title: qsTr("Permission Required")
    progress: 1
    useCustomCloseEventHandler: true
    initPage: permissionPage
    // The close image closes; a click on the overlay does nothing.
    onCloseClicked: popupLoader.closePopup()

    SettingsManager {
        id: settings
    }

    Component {
        id: permissionPage
        CheckBoxWizardPage {
            bodyHeight: body.implicitHeight
            bodyWidth: 600
            leftButton.text: qsTr("Do not show again")
            rightButton.caption: qsTr("OK")
            onCheckBoxClickEnabled: settings.showRequestPermissionPopup = false
            onCheckBoxClickDisabled: settings.showRequestPermissionPopup = true
            onRightButtonClicked: popupLoader.closePopup()
            Row {
                id: body
                width: parent.width
                spacing: 20
                Image {
                    id: image
                    source: "qrc:///resources/images/MacOSVenturaPermissionRequest.png"
                    width: 160
                    fillMode: Image.PreserveAspectFit
                }
                Label {
                    width: parent.width - image.width - parent.spacing
                    text: qsTr("Tarnwell requires permission to manage compatible Kelvor storage devices. Please go to Privacy & Security Preferences to allow Tarnwell access removable volumes.")
                }
            }
        }
    }
}

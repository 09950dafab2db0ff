import QtQuick 2.15
import KelvorQml 2.10
import "../../Styles"
import "../../Controls"
import ".."

// Told to users whose stored e-mail notification flag is still on: the feature is gone. Ticking
// "Do not show again" clears the flag at once; unticking sets it again.
Wizard {
    id: wizard

    title: qsTr("Email notifications")
    progress: 1
    useCustomCloseEventHandler: true
    initPage: noticePage
    // The close image closes; a click on the overlay does nothing.
    onCloseClicked: popupLoader.closePopup()

    Component {
        id: noticePage
        CheckBoxWizardPage {
            objectName: "mailServerUnreachablePage"
            bodyHeight: notice.implicitHeight
            leftButton.text: qsTr("Do not show again")
            rightButton.caption: qsTr("OK")
            onCheckBoxClickEnabled: App.notificationSender.enabled = false
            onCheckBoxClickDisabled: App.notificationSender.enabled = true
            onRightButtonClicked: popupLoader.closePopup()
            Label {
                id: notice
                objectName: "noticeText"
                width: parent.width
                text: qsTr("The email notification feature has been removed. Please excuse the inconvenience but our records indicate that Tarnwell users did not enable email notifications.")
            }
        }
    }
}

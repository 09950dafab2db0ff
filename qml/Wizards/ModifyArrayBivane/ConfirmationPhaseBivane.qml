import QtQuick 2.15
import KelvorQml 2.10
import "../"
import "../../Controls"
import "../../Styles"

ButtonsWizardPage {
    id: page
    objectName: "confirmationPhaseBivane"

    bodyHeight: question.implicitHeight
    leftButton.caption: qsTr("Back")
    rightButton.caption: qsTr("Modify")
    rightButton.colorScheme: AppStyle.redScheme

    onActivatingPage: {
        wizard.icon.visible = true
        wizard.title = qsTr("Modify")
        wizard.progress = 1
    }
    onDeactivatingPage: wizard.icon.visible = false
    onLeftButtonClicked: wizard.pop()
    // The user still has to acknowledge the change on the device, which then asks for it through
    // its events: fetch them on a later turn instead of refreshing everything now.
    onRightButtonClicked: {
        wizard.modifyArrayWizardProxyModel.createCommands()
        wizard.closeWizard()
        NotificationReceiver.fetchAllEventsSignal()
        PackageVDListModel.extendCurrentItemSignal()
    }

    Label {
        id: question
        width: parent.width
        textFormat: Text.PlainText
        text: qsTr("Are you sure you want to modify the array? All files will be deleted.")
    }
}

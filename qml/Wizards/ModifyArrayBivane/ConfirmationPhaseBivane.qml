import QtQuick 2.15
import KelvorQml 2.10
import "../"
import "../../Controls"
import "../../Styles"

ButtonsWizardPage {
    id: page
    objectName: "confirmationPhaseBivane"

    readonly property alias notSentMessage: notSentMessage
    // Whether the last Modify changed nothing.
    property bool notSent: false

    bodyHeight: body.implicitHeight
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
    // A change the device did not take is told here and the wizard stays, so the user can go back
    // or try again. The user still has to acknowledge a change on the device: ask for its events
    // on a later turn instead of refreshing everything now.
    onRightButtonClicked: {
        notSent = !wizard.modifyArrayWizardProxyModel.createCommands()
        if (notSent)
            return
        wizard.closeWizard()
        NotificationReceiver.fetchAllEventsSignal()
        PackageVDListModel.extendCurrentItemSignal()
    }

    Column {
        id: body
        width: parent.width
        spacing: 15
        Label {
            width: parent.width
            textFormat: Text.PlainText
            text: qsTr("Are you sure you want to modify the array? All files will be deleted.")
        }
        Label {
            id: notSentMessage
            objectName: "notSentMessage"
            width: parent.width
            visible: page.notSent
            textFormat: Text.PlainText
            color: AppStyle.redRegular
            //: Shown when the device did not take the change.
            text: qsTr("The array was not modified.")
        }
    }
}

import QtQuick 2.15
import KelvorQml 2.10
import "../"
import "../../Controls"
import "../../Styles"

ButtonsWizardPage {
    id: page
    objectName: "addSparePhase"

    readonly property alias storageView: storageView

    bodyHeight: content.implicitHeight
    bodyWidth: 640
    leftButton.caption: qsTr("Cancel")
    rightButton.caption: qsTr("Add")
    rightButton.enabled: wizard.selectedDisks.length > 0

    onActivatingPage: {
        wizard.title = qsTr("Add a spare drive")
        wizard.progress = 1
        wizard.resetConfig()
        wizard.useCustomCloseEventHandler = true
    }
    onLeftButtonClicked: wizard.closeWizard()
    onRightButtonClicked: wizard.addSpares()

    Column {
        id: content
        width: parent.width
        spacing: 10
        Label {
            width: parent.width
            textFormat: Text.PlainText
            font.family: AppFonts.latoBold
            text: qsTr("Click a hard drive to add it as a spare.")
        }
        StorageView {
            id: storageView
            width: parent.width
            pdModel: wizard.pdListModel
            currentArrayModel: wizard.currentPackageVDItem
            pdAvailableNoAssignedIdList: wizard.upgrateRAIDphase ? undefined : App.upgradeWizardProxy.availablePDAsSpare()
        }
    }
}

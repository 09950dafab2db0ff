import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import KelvorQml 2.10
import "../../Controls"
import ".."
import "RAIDFirmwareFileText.js" as FileText

ButtonsWizardPage {
    id: page

    readonly property alias validator: validator
    readonly property alias fileDialog: fileDialog
    readonly property alias text: message.text

    bodyHeight: message.implicitHeight
    leftButton.caption: qsTr("Cancel")
    rightButton.caption: qsTr("Update")
    rightButton.enabled: validator.valid
    onLeftButtonClicked: wizard.closeWizard()
    onRightButtonClicked: FileText.startUpload(ActualVersionHelper, validator.path, wizard, showWizard)
    // The file is chosen first, with the wizard out of the way.
    onActivatingPage: {
        wizard.visible = false
        fileDialog.open()
    }

    RAIDFirmwareValidator {
        id: validator
        adapterSource: AdapterListModel.currentItem
        url: fileDialog.file
    }
    Platform.FileDialog {
        id: fileDialog
        title: qsTr("Select RAID firmware")
        fileMode: Platform.FileDialog.OpenFile
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.HomeLocation)
        nameFilters: [qsTr("Binary files (*.bin)")]
        onAccepted: wizard.visible = true
        onRejected: wizard.closeWizard()
    }

    Label {
        id: message
        objectName: "message"
        width: parent.width
        textFormat: Text.StyledText
        text: FileText.describe(validator, qsTr("<b>%1</b> selected"), qsTr("The firmware file is not valid."),
                                qsTr("Select the firmware file."))
    }
}

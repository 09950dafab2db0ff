import QtQuick 2.15
import KelvorQml 2.10
import ".."
import "RAIDFirmwareFileText.js" as FileText

DownloadWizardPage {
    id: page

    readonly property alias validator: validator

    errorText: qsTr("Error downloading the RAID firmware. Please try again.")
    readyText: qsTr("The RAID firmware file successfully downloaded.<br>Choose Update to continue.")
    rightButton.enabled: downloadComplete && !downloadError && validator.valid
    details.text: downloadComplete && !downloadError
                  ? FileText.describe(validator, qsTr("<b>%1</b> selected"), qsTr("The firmware file is not valid."), "")
                  : ""
    onCompleted: {
        if (!page.downloadError)
            validator.path = page.downloadedFilePath
    }
    onRightButtonClicked: FileText.startUpload(ActualVersionHelper, validator.path, wizard, showWizard)

    RAIDFirmwareValidator {
        id: validator
        adapterSource: AdapterListModel.currentItem
    }
}

import QtQuick 2.15
import KelvorQml 2.10
import ".."

DownloadWizardPage {
    id: page

    errorText: qsTr("Error downloading the system firmware. Please try again.")
    readyText: qsTr("The system firmware file successfully downloaded.<br>Choose Update to continue.")
    onRightButtonClicked: {
        ActualVersionHelper.updateSystemFirmware(page.downloadedFilePath)
        wizard.closeWizard()
    }
}

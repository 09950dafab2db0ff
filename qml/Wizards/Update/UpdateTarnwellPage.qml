import QtQuick 2.15
import KelvorQml 2.10
import ".."

DownloadWizardPage {
    id: page

    errorText: qsTr("Error downloading the installer. Please try again.")
    readyText: qsTr("The installer file is ready. Choose Update to continue.")
    onCompleted: LogUI.wInfo("Downloader: installer file path: " + page.downloadedFilePath)
    onRightButtonClicked: {
        // On success the program quits to let the installer run.
        ActualVersionHelper.updateTarnwell(page.downloadedFilePath)
        wizard.closeWizard()
    }
}

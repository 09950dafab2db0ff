import QtQuick 2.15
import KelvorQml 2.10
import ".."

// The flash of a RAID firmware image: its progress and how it ended. It cannot be closed before
// the upload ends.
Wizard {
    id: wizard

    property var uploader: ActualVersionHelper.preparedRAIDFirmwareUploader
    readonly property bool failed: uploader ? uploader.finished && uploader.hasError : false

    progress: uploader ? uploader.percentage / 100 : 0
    // A flash that reached 100 % with the controller's error is not called a success: the title
    // stays, and the page says that it failed.
    title: progress < 1 || failed ? qsTr("Update firmware") : qsTr("Firmware successfully installed")
    useCustomCloseEventHandler: true
    closeButtonVisible: false
    initPage: Component {
        UploadRAIDFirmwarePage {
            uploader: wizard.uploader
        }
    }
}

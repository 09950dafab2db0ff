import QtQuick 2.15
import KelvorQml 2.10
import ".."

// Downloads the system firmware updater and has the back end open it.
Wizard {
    id: wizard

    property var downloader: null
    readonly property bool emptyLink: ActualVersionHelper.systemFirmwareDownloadLink === ""

    title: qsTr("Update System Firmware")
    progress: downloader ? downloader.progress / 100 : 0
    useCustomCloseEventHandler: true
    closeButtonVisible: false
    initPage: Component {
        UpdateSystemFirmwarePage {
            downloader: wizard.downloader
            // Without a link there is nothing to wait for: the error shows at once. Set once, as
            // the page starts: a link that comes later starts no download.
            Component.onCompleted: {
                downloadComplete = wizard.emptyLink
                downloadError = wizard.emptyLink
            }
        }
    }
    Component.onCompleted: {
        if (!downloader)
            downloader = ActualVersionHelper.preparedSystemFirmwareDownloadManager
    }
}

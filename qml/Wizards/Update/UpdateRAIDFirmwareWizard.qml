import QtQuick 2.15
import KelvorQml 2.10
import ".."

// Downloads the RAID firmware image published for the device, checks it and starts flashing it.
Wizard {
    id: wizard

    property var downloader: null
    readonly property bool emptyLink: ActualVersionHelper.raidFirmwareDownloadLink === ""

    title: qsTr("Update RAID Firmware")
    progress: downloader ? downloader.progress / 100 : 0
    useCustomCloseEventHandler: true
    closeButtonVisible: false
    initPage: Component {
        UpdateRAIDFirmwarePage {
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
            downloader = ActualVersionHelper.preparedRAIDFirmwareDownloadManager
    }
}

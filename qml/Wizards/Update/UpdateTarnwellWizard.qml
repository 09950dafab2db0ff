import QtQuick 2.15
import KelvorQml 2.10
import ".."

// Downloads the program's installer and hands it to the back end, which opens it and quits.
Wizard {
    id: wizard

    // The download the wizard follows; without one it reads the prepared one, which starts it.
    property var downloader: null

    title: qsTr("Update Tarnwell")
    progress: downloader ? downloader.progress / 100 : 0
    useCustomCloseEventHandler: true
    closeButtonVisible: false
    initPage: Component {
        UpdateTarnwellPage {
            downloader: wizard.downloader
        }
    }
    Component.onCompleted: {
        if (!downloader)
            downloader = ActualVersionHelper.preparedInstallerDownloadManager
    }
}

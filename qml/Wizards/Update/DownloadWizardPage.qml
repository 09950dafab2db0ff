import QtQuick 2.15
import KelvorQml 2.10
import "../../Controls"
import ".."

// The page of a download wizard: it waits for the download, then says whether it can be used.
// A file is usable only when it came whole, without an error, and with the published checksum.
ButtonsWizardPage {
    id: page

    property var downloader: null
    property bool downloadComplete: false
    property bool downloadError: false
    property string downloadedFilePath: ""
    property string downloadingText: qsTr("Downloading")
    property string errorText: ""
    property string readyText: ""
    readonly property alias text: message.text
    readonly property alias details: details

    signal completed

    bodyHeight: column.implicitHeight
    leftButton.caption: qsTr("Cancel")
    rightButton.caption: qsTr("Update")
    rightButton.enabled: downloadComplete && !downloadError
    onLeftButtonClicked: {
        if (downloader)
            downloader.cancel()
        wizard.closeWizard()
    }

    Connections {
        target: page.downloader
        function onDownloadComplete() {
            page.downloadedFilePath = page.downloader.absoluteFilePath
            page.downloadError = page.downloader.hasError || !page.downloader.fullyDownloaded
                                 || !page.downloader.md5HashEqual
            page.completed()
            page.downloadComplete = true
        }
    }

    Column {
        id: column
        width: parent.width
        spacing: 15
        Label {
            id: message
            objectName: "message"
            width: parent.width
            textFormat: Text.StyledText
            text: !page.downloadComplete ? page.downloadingText
                                         : page.downloadError ? page.errorText : page.readyText
        }
        Label {
            id: details
            objectName: "details"
            width: parent.width
            textFormat: Text.StyledText
            visible: text !== ""
        }
    }
}

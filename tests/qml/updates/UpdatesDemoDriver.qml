import QtQuick 2.15
import KelvorQml 2.10

// Walks the main window to one stage of an update once the device is known and the update server
// has been asked: the Updates page, the RAID firmware download half-way, the upload held at the
// second page, or the out-of-date overview.
Item {
    property var window
    property string stage: "page"
    property bool started: false

    function delayClock(delay) {
        for (var i = 0; i < delay.resources.length; ++i)
            if (delay.resources[i].objectName === "delayClock")
                return delay.resources[i]
        return null
    }
    function begin() {
        if (started || !window || AdapterListModel.currentItem === null)
            return
        started = true
        // The start-up check and its popups wait: the delay's clock stands still at its start.
        var clock = delayClock(window.mailServerCheckDelay)
        clock.now = function () { return clock.startedAt }
        if (stage === "outofdate")
            updateServer.publish(true, true)
        ActualVersionHelper.checkNow()
    }
    function walk() {
        if (stage === "outofdate")
            return
        window.sidebar.openPageUpdates()
        if (stage === "page")
            return
        updateServer.holdBodies(stage === "download")
        if (stage === "upload")
            updateServer.holdFlash()
        window.showWizard("qrc:///qml/Wizards/Update/UpdateRAIDFirmwareWizard.qml",
                          { downloader: ActualVersionHelper.preparedRAIDFirmwareDownloadManager })
    }

    Timer {
        interval: 100
        repeat: true
        running: true
        onTriggered: {
            begin()
            var w = window ? window.wizardLoader.item : null
            // Once downloaded and checked, the upload starts as the user would start it.
            if (stage === "upload" && w && w.currentPage && w.currentPage.rightButton
                    && w.currentPage.rightButton.enabled && w.currentPage.validator)
                w.currentPage.rightButtonClicked()
            var uploader = ActualVersionHelper.preparedRAIDFirmwareUploader
            if (uploader.inProgress)
                uploader.updateProgress()
        }
    }
    Connections {
        target: ActualVersionHelper
        function onCheckStateChanged() {
            if (!ActualVersionHelper.checkingNow)
                Qt.callLater(walk)
        }
    }
}

import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10

// The Updates page, the firmware download and upload, the installer wizard and the out-of-date
// overview in the real main window, over the demo enclosure and a loopback update server.
TestCase {
    id: testCase
    name: "UpdatesOverDemo"
    when: windowShown

    property var window: null
    readonly property string updatesUrl: "PageUpdates.qml"

    function fileName(url) { return String(url).replace(/^.*\//, "") }
    function page() { return window.sidebar.pageLoader.item }
    function snapshot(name) {
        if (screenshotFolder === "")
            return
        var saved = false
        window.screenLoader.Window.contentItem.grabToImage(function (result) {
            saved = result.saveToFile(screenshotFolder + "/" + name)
        })
        tryVerify(function () { return saved }, 5000, "picture " + name)
    }
    function check() {
        ActualVersionHelper.checkNow()
        tryVerify(function () { return !ActualVersionHelper.checkingNow }, 10000, "the check ends")
        // The cells lay out their new links before a click aims at them.
        waitForRendering(window.contentItem)
    }
    function openUpdates() {
        window.sidebar.openPageUpdates()
        compare(fileName(window.sidebar.pageLoader.source), updatesUrl)
        waitForRendering(window.contentItem)
        return page()
    }
    function wizard() {
        // The loader builds the wizard from an event after the click: under load, later.
        tryVerify(function () { return window.wizardLoader.item !== null }, 5000, "a wizard is open")
        var w = window.wizardLoader.item
        w.animatedResizing = false
        tryCompare(w, "animationRunning", false)
        return w
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: 1280, height: 800 })
        // The start-up check and its popups are the test's to trigger.
        var clock = findChild(window.mailServerCheckDelay, "delayClock")
        clock.now = function () { return clock.startedAt }
        waitForRendering(window.contentItem)
        // The back end starts behind the window's first frame.
        tryVerify(function () { return window.screenLoader.item !== null }, 5000, "the back end starts")
        window.update()
        waitForRendering(window.contentItem)
        compare(fileName(window.screenLoader.source), "ScreenIndex.qml")
        tryVerify(function () { return AdapterListModel.count > 0 && AdapterListModel.currentItem !== null }, 10000)
    }
    function cleanupTestCase() {
        if (!window)
            return
        window.destroy()
        // Gone before the run ends, with everything it painted.
        wait(0)
    }
    function init() {
        updateServer.holdBodies(false)
        updateServer.publish(false, true)
        updateServer.clearDownloads()
    }
    function cleanup() {
        window.clearLoader(window.wizardLoader)
        window.clearLoader(window.popupLoader)
    }

    function test_1_theCellsFollowTheCheck() {
        var updates = openUpdates()
        check()
        verify(!ActualVersionHelper.errorWhileChecking)
        compare(ActualVersionHelper.actualRAIDFirmwareVersion, "3.2.0.42")
        compare(updates.tarnwellCell.state, "updateAvailable")
        compare(updates.tarnwellCell.actualVersion, "2.10.0.67")
        verify(updates.raidFirmwareCell.visible)
        compare(updates.raidFirmwareCell.state, "updateAvailable")
        compare(updates.raidFirmwareCell.actualVersion, AdapterListModel.currentItem.firmware)
        verify(updates.raidFirmwareCell.link.visible)
        verify(updates.manualLink.visible)
        compare(updates.checkButton.caption, "Check now")

        // While a check runs: the button waits, the manual link too, every cell checks.
        updateServer.holdBodies(true)
        ActualVersionHelper.checkNow()
        verify(ActualVersionHelper.checkingNow)
        compare(updates.checkButton.caption, "Checking")
        verify(!updates.checkButton.enabled)
        verify(!updates.manualLink.enabled)
        compare(updates.tarnwellCell.state, "checking")
        compare(updates.raidFirmwareCell.state, "checking")
        compare(updates.raidFirmwareCell.statusText, "checking")
        tryVerify(function () { return updateServer.heldBodies() > 0 }, 10000, "half the description is sent")
        updateServer.holdBodies(false)
        updateServer.releaseBodies()
        tryVerify(function () { return !ActualVersionHelper.checkingNow }, 10000)
        compare(updates.raidFirmwareCell.state, "updateAvailable")

        // A failed check: the server is unreachable, whatever older versions are known.
        updateServer.fail()
        check()
        verify(ActualVersionHelper.errorWhileChecking)
        compare(updates.tarnwellCell.state, "serverIsUnreachable")
        compare(updates.raidFirmwareCell.statusText, "Cannot reach the update server")
        compare(ActualVersionHelper.actualRAIDFirmwareVersion, "3.2.0.42")
        snapshot("updates-unreachable.png")
        updateServer.publish(false, true)
        check()
        compare(updates.tarnwellCell.state, "updateAvailable")
        snapshot("updates-page.png")
    }

    function test_2_firmwareIsDownloadedCheckedAndFlashed() {
        var updates = openUpdates()
        check()
        updateServer.holdBodies(true)
        mouseClick(updates.raidFirmwareCell.link)
        var w = wizard()
        compare(fileName(window.wizardLoader.source), "UpdateRAIDFirmwareWizard.qml")
        compare(w.title, "Update RAID Firmware")
        var p = w.currentPage
        compare(p.text, "Downloading")
        verify(!p.rightButton.enabled)
        tryVerify(function () { return updateServer.heldBodies() > 0 }, 10000, "half the image is sent")
        snapshot("firmware-download.png")

        updateServer.holdBodies(false)
        updateServer.releaseBodies()
        tryVerify(function () { return p.downloadComplete }, 10000, "the image arrives")
        verify(!p.downloadError)
        compare(p.text, "The RAID firmware file successfully downloaded.<br>Choose Update to continue.")
        verify(p.validator.valid)
        compare(p.details.text, "<b>3.2.0.42</b> selected")
        compare(w.progress, 1)
        verify(p.rightButton.enabled)

        updateServer.holdFlash()
        mouseClick(p.rightButton)
        compare(fileName(window.wizardLoader.source), "UploadRAIDFirmwareWizard.qml")
        var upload = wizard()
        var uploader = ActualVersionHelper.preparedRAIDFirmwareUploader
        verify(uploader.inProgress)
        // Polled as the uploader's timer does; the controller holds the second page.
        tryVerify(function () { uploader.updateProgress(); return uploader.percentage >= 55 }, 10000)
        compare(upload.currentPage.text, "Updating (55%).")
        compare(upload.title, "Update firmware")
        verify(!upload.currentPage.rightButton.enabled)
        verify(!upload.closeImage.visible)
        snapshot("firmware-upload.png")

        // Closing the window meanwhile is refused and says why.
        window.close()
        verify(window.visible)
        compare(fileName(window.popupLoader.source), "UpdateInProgressWizard.qml")
        tryCompare(window.popupLoader.item, "animationRunning", false)
        compare(window.popupLoader.item.title, "Update in progress")
        snapshot("firmware-upload-closing.png")
        mouseClick(window.popupLoader.item.currentPage.rightButton)
        compare(window.popupLoader.source, "")

        updateServer.releaseFlash()
        tryVerify(function () { uploader.updateProgress(); return uploader.finished }, 10000)
        verify(!uploader.hasError)
        compare(upload.title, "Firmware successfully installed")
        compare(upload.currentPage.rightButton.caption, "OK")
        verify(upload.currentPage.rightButton.enabled)
        // The simulated machine is a Mac: its file browser is named, whatever system runs the test.
        compare(upload.currentPage.text, "To complete the update, please eject the Kelvor volumes in Finder and then "
                + "unplug the USB cable on the back of the device. Wait 10 seconds as your device powers off and "
                + "then reconnect the cable.\n\nThe firmware update is applied when the device powers on.")
        snapshot("firmware-upload-done.png")
        mouseClick(upload.currentPage.rightButton)
        compare(window.wizardLoader.source, "")
    }

    Component {
        id: endedUpload
        QtObject {
            property bool finished: true
            property bool hasError: true
            property int percentage: 100
        }
    }
    function test_2a_theTitleFollowsTheProgressButNeverCallsAFailureASuccess_data() {
        return [
            { tag: "failed at 100 %", percentage: 100, hasError: true, title: "Update firmware" },
            { tag: "failed at 40 %", percentage: 40, hasError: true, title: "Update firmware" },
            { tag: "done", percentage: 100, hasError: false, title: "Firmware successfully installed" },
        ]
    }
    function test_2a_theTitleFollowsTheProgressButNeverCallsAFailureASuccess(data) {
        var uploader = createTemporaryObject(endedUpload, testCase,
                                             { percentage: data.percentage, hasError: data.hasError })
        window.showWizard("qrc:///qml/Wizards/Update/UploadRAIDFirmwareWizard.qml", { uploader: uploader })
        var w = wizard()
        compare(w.title, data.title)
        if (data.hasError)
            compare(w.currentPage.text, "Error updating the firmware.")
        compare(w.currentPage.rightButton.caption, data.hasError ? "Close" : "OK")
        snapshot("upload-" + data.tag.replace(/[^a-z0-9]+/g, "-") + ".png")
    }

    function test_3_anInstallerWithAnotherChecksumIsNeverStarted() {
        var updates = openUpdates()
        check()
        mouseClick(updates.tarnwellCell.link)
        var w = wizard()
        compare(w.title, "Update Tarnwell")
        var p = w.currentPage
        tryVerify(function () { return p.downloadComplete }, 10000)
        verify(p.downloadError)
        compare(p.text, "Error downloading the installer. Please try again.")
        verify(!p.rightButton.enabled)
        // Asked directly, the back end refuses the file too.
        verify(!ActualVersionHelper.updateTarnwell(p.downloadedFilePath))
        compare(updateServer.openCalls(), 0)
        mouseClick(p.leftButton)
        compare(window.wizardLoader.source, "")
    }

    // Each link of the page opens its own wizard, which downloads its own file and checks it
    // against its own published checksum.
    function test_3a_eachLinkDownloadsAndChecksItsOwnFile_data() {
        return [
            { tag: "Tarnwell", cell: "tarnwellCell", wizard: "UpdateTarnwellWizard.qml", title: "Update Tarnwell",
              path: "/installer/Tarnwell.zip", file: "Tarnwell.zip", md5: "installer" },
            { tag: "RAID firmware", cell: "raidFirmwareCell", wizard: "UpdateRAIDFirmwareWizard.qml",
              title: "Update RAID Firmware", path: "/firmware/fw-3.2.0.42.bin", file: "fw-3.2.0.42.bin", md5: "raid" },
            { tag: "system firmware", cell: "systemFirmwareCell", wizard: "UpdateSystemFirmwareWizard.qml",
              title: "Update System Firmware", path: "/system/Chipwright.zip", file: "Chipwright.zip", md5: "system" }
        ]
    }
    function test_3a_eachLinkDownloadsAndChecksItsOwnFile(data) {
        var updates = openUpdates()
        check()
        var cell = updates[data.cell]
        verify(cell.visible)
        compare(cell.state, "updateAvailable")
        updateServer.clearRequests()
        var opened = updateServer.openCalls()
        mouseClick(cell.link)
        var w = wizard()
        compare(fileName(window.wizardLoader.source), data.wizard)
        compare(w.title, data.title)
        var p = w.currentPage
        tryVerify(function () { return p.downloadComplete }, 10000, "the download ends")
        compare(updateServer.requests(), ["HEAD " + data.path, "GET " + data.path])
        compare(fileName(p.downloadedFilePath), data.file)
        compare(p.downloader.comparableMD5Hash, updateServer.publishedMD5(data.md5))
        verify(p.downloader.fullyDownloaded)
        // Only the installer is published with a checksum that is not its own.
        compare(p.downloadError, data.md5 === "installer")
        compare(p.rightButton.enabled, data.md5 !== "installer")
        if (data.md5 === "raid") {
            verify(p.validator.valid)
            compare(p.details.text, "<b>3.2.0.42</b> selected")
        }
        if (data.md5 === "system") {
            snapshot("system-firmware-download.png")
            // The back end opens the updater of that very download and the program goes on.
            mouseClick(p.rightButton)
            compare(window.wizardLoader.source, "")
            compare(updateServer.openCalls(), opened + 1)
            var program = updateServer.opened()[opened]
            compare(fileName(program), "Chipwright.app")
        } else {
            compare(updateServer.openCalls(), opened)
        }
    }

    function test_4_withoutALinkTheFirmwareWizardFailsAtOnce() {
        updateServer.publish(false, false)
        check()
        window.showWizard("qrc:///qml/Wizards/Update/UpdateRAIDFirmwareWizard.qml")
        var p = wizard().currentPage
        compare(p.text, "Error downloading the RAID firmware. Please try again.")
        verify(!p.rightButton.enabled)
        verify(p.leftButton.enabled)
    }

    function test_5_theUpdatePopupLeadsToTheUpdatesPage() {
        window.sidebar.openPageOverview()
        window.popupLoader.showPopup(window.updateAvailableUrl, { itemName: "Tarnwell" })
        var popup = window.popupLoader.item
        verify(popup)
        tryCompare(popup, "animationRunning", false)
        compare(popup.title, "Update available")
        compare(popup.currentPage.text, "An update for Tarnwell is available.")
        mouseClick(popup.currentPage.rightButton)
        compare(window.popupLoader.source, "")
        compare(fileName(window.sidebar.pageLoader.source), updatesUrl)
    }

    function test_6_outOfDateFirmwareTakesTheOverview() {
        updateServer.publish(true, true)
        check()
        verify(ActualVersionHelper.raidFirmwareOutOfDate)
        tryCompare(window.sidebar, "shownPage", "qrc:/qml/PageOverviewFirmwareOutOfDate.qml")
        var overview = page()
        waitForRendering(window.contentItem)
        compare(overview.reason, "RAID Firmware")
        compare(overview.messageText.text, "The version of RAID Firmware on your "
                + AdapterListModel.currentItem.subDeviceDescription
                + " is not compatible with this version of Tarnwell.")
        compare(overview.picture, "qrc:///resources/images/map_Sequoia.png")
        verify(!findChild(window.sidebar, "arraysGroup").visible)
        snapshot("firmware-out-of-date.png")
        mouseClick(overview.updateLink)
        compare(fileName(window.sidebar.pageLoader.source), updatesUrl)
        updateServer.publish(false, true)
        check()
        verify(!ActualVersionHelper.raidFirmwareOutOfDate)
    }
}

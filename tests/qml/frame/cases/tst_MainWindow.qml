import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import FrameFakes 1.0
import "qrc:/qml/Utils/Utils.js" as Utils

// The main window over the fake back end: screen choice, the popup queue, unplugging, the delayed
// start-up check.
MainWindowTestCase {
    id: testCase
    name: "MainWindow"

    function test_startChoosesTheScreen_data() {
        return [
            { tag: "administrator", admin: true, signedIn: false, screen: "ScreenIndex.qml" },
            { tag: "non-administrator not signed in", admin: false, signedIn: false, screen: "ScreenLogin.qml" },
            { tag: "non-administrator signed in", admin: false, signedIn: true, screen: "ScreenIndex.qml" }
        ]
    }
    function test_startChoosesTheScreen(data) {
        FakeAuthState.isCurrentUserAnAdmin = data.admin
        FakeAuthState.authenticated = data.signedIn
        openWindow()
        compare(App.calls[0], "init")
        compare(screenName(), data.screen)
        compare(window.loginWizardRequired(), data.screen === "ScreenLogin.qml")
    }

    function test_popupQueueShowsOneAtATime() {
        openWindow()
        window.popupLoader.showPopup(stubUrl("PageArray.qml"))
        window.popupLoader.showPopup(stubUrl("PageDisk.qml"))
        compare(popupName(), "PageArray.qml")
        verify(window.popupLoader.isInQueue(stubUrl("PageDisk.qml")))
        verify(!window.popupLoader.isInQueue(stubUrl("PageArray.qml")), "the popup on show is not in the queue")
        window.popupLoader.closePopup()
        compare(popupName(), "PageDisk.qml")
        window.popupLoader.closePopup()
        compare(popupName(), "")
    }

    function test_emptyUrlsAreRefused() {
        openWindow()
        window.popupLoader.showPopup("")
        window.showWizard("")
        window.showTopLevelPopup("")
        compare(LogUI.errors, ["invalid popup url", "invalid wizard url", "invalid popup url"])
        compare(window.popupLoader.queue.length, 0)
        compare(window.wizardLoader.item, null)
    }

    function test_mailServerPopupQueuedOnce() {
        openWindow()
        App.notificationSender.enabled = true
        window.popupLoader.showPopup(stubUrl("PageArray.qml"))
        window.showMailServerUnreachablePopup()
        window.showMailServerUnreachablePopup()
        compare(window.popupLoader.queue.length, 1)
    }

    function test_changeScreenKeepsTheQueueButClearsTheLoaders() {
        openWindow()
        window.popupLoader.showPopup(stubUrl("PageArray.qml"))
        window.popupLoader.showPopup(stubUrl("PageDisk.qml"))
        window.showWizard(stubUrl("PageSettings.qml"))
        window.changeScreen(window.screenIndexUrl)
        compare(popupName(), "")
        compare(window.wizardLoader.item, null)
        verify(window.popupLoader.isInQueue(stubUrl("PageDisk.qml")))
        window.popupLoader.showPopup(stubUrl("PageUpdates.qml"))
        compare(popupName(), "PageDisk.qml", "the next showPopup moves the queue on")
    }

    function plugOut(serial) {
        return { evtClass: EnumTypes.EvtClass_INTERNAL_BRIDGE, code: EventTypes.INTERNAL_BRIDGE_ADAPTER_PLUG_OUT,
                 adapterSN: serial }
    }

    function test_unplugOfTheCurrentDeviceClosesWizardAndPopup() {
        AdapterListModel.setAdapters([{ serial: "A", subDevice: 2 }, { serial: "B", subDevice: 2 }])
        openWindow()
        window.showWizard(stubUrl("PageSettings.qml"))
        window.popupLoader.showPopup(stubUrl("PageArray.qml"))
        EventListModel.newEventFound(plugOut("A"))
        compare(window.wizardLoader.item, null)
        compare(popupName(), "")
    }

    function test_unplugKeepsTheDriverInstallerPopup() {
        AdapterListModel.setAdapters([{ serial: "A", subDevice: 2 }])
        openWindow()
        window.sidebar.isDriverInstallerPopupActive = true
        window.showWizard(stubUrl("PageSettings.qml"))
        window.popupLoader.showPopup(stubUrl("PageArray.qml"))
        EventListModel.newEventFound(plugOut("A"))
        compare(window.wizardLoader.item, null)
        compare(popupName(), "PageArray.qml")
    }

    function test_unplugOfAnotherDeviceClosesTheNewDeviceQuestion() {
        AdapterListModel.setAdapters([{ serial: "A", subDevice: 2 }])
        openWindow()
        window.showWizard(stubUrl("PageSettings.qml"))
        AdapterListModel.newAdapterConnected("B", "Kelvor Pentvane", "")
        window.popupLoader.showPopup(stubUrl("PageArray.qml"))
        compare(popupName(), "NewDeviceDetected.qml")
        EventListModel.newEventFound(plugOut("B"))
        compare(popupName(), "PageArray.qml", "the next queued popup follows")
        verify(window.wizardLoader.item !== null, "the wizard of the current device stays")
        // Events of other classes and other codes are ignored.
        EventListModel.newEventFound({ evtClass: EnumTypes.EvtClass_ADAPTER, code: 1, adapterSN: "A" })
        EventListModel.newEventFound(null)
        verify(window.wizardLoader.item !== null)
    }

    function test_resetIsDeferredWhileTheNewDeviceQuestionShows() {
        AdapterListModel.setAdapters([{ serial: "A", subDevice: 2 }])
        openWindow()
        AdapterListModel.newAdapterConnected("B", "Kelvor Pentvane", "")
        var question = window.popupLoader.item
        var screenBefore = window.screenLoader.item
        window.resetScreenIndex()
        compare(window.screenLoader.item, screenBefore, "the screen stays while the question shows")
        verify(question.forceResetScreenIndex)
        question.cancel()
        compare(popupName(), "")
        verify(window.screenLoader.item !== screenBefore, "closing the question resets the screen")
        compare(screenName(), "ScreenIndex.qml")
    }

    function test_delayedCheckRunsOnceFromTheFirstShowing() {
        uiSettings.showDisableSchedulingPopup = true
        uiSettings.showRequestPermissionPopup = true
        ActualVersionHelper.tarnwellUpToDate = false
        ActualVersionHelper.isOsVersionNeedRequestPermissions = true
        App.notificationSender.enabled = true
        openWindow()
        // Returning to the main screen within the delay does not push the check back.
        fakeNow += 3000
        window.changeScreen(window.screenIndexUrl)
        fakeNow += 999
        startupDelayClock().tick()
        compare(ActualVersionHelper.checks, 0)
        verify(window.mailServerCheckDelay.running)
        fakeNow += 1
        startupDelayClock().tick()
        compare(ActualVersionHelper.checks, 1)
        verify(!window.mailServerCheckDelay.running)
        // Queued in order: scheduling notice (on show), update, permissions, mail server.
        compare(popupName(), "DisableSchedulingNotification.qml")
        compare(window.popupLoader.queue.map(function (p) { return p.url.replace(/^.*\//, "") }),
                ["UpdateAvailableWizard.qml", "NeedPermissions.qml", "MailServerUnreachable.qml"])
        compare(window.popupLoader.queue[0].props.itemName, "Tarnwell")
    }

    function test_delayedCheckStopsWhileAWizardIsOpen() {
        ActualVersionHelper.tarnwellUpToDate = false
        openWindow()
        window.showWizard(stubUrl("PageSettings.qml"))
        fakeNow += 5000
        startupDelayClock().tick()
        compare(ActualVersionHelper.checks, 0)
        verify(!window.mailServerCheckDelay.running)
    }

    function test_getIntFromString() {
        compare(Utils.getIntFromString("Disk 12 (spare)"), 12)
        compare(Utils.getIntFromString("Disk 7"), 7)
        verify(isNaN(Utils.getIntFromString("Array")))
    }
}

import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import Telemetry 2.10 as Telemetry
import FrameFakes 1.0

// The main screen's watches: start-up popups, the alarm, RAID changes of two-bay devices and the
// formatting that follows them.
MainWindowTestCase {
    id: testCase
    name: "MainScreen"

    function cleanupTestCase() {
        PlatformInfo.os = "unknown"
        QuilletDriverLoader.initialized = true
        Telemetry.Manager.telemetryWizardAccepted = true
    }

    function test_startupPopupsInOrder_data() {
        return [
            { tag: "everything pending on macOS", policies: false, os: "osx", driver: false, telemetry: false,
              popups: ["DataUsePolicies.qml", "QuilletDriverInstallationWizard.qml", "TelemetryNotification.qml"],
              collections: 0 },
            { tag: "driver popup only on macOS", policies: false, os: "linux", driver: false, telemetry: true,
              popups: ["DataUsePolicies.qml"], collections: 1 },
            { tag: "nothing pending", policies: true, os: "osx", driver: true, telemetry: true,
              popups: [], collections: 1 }
        ]
    }
    function test_startupPopupsInOrder(data) {
        uiSettings.dataUsePoliciesAccepted = data.policies
        PlatformInfo.os = data.os
        QuilletDriverLoader.initialized = data.driver
        Telemetry.Manager.telemetryWizardAccepted = data.telemetry
        openWindow(true)
        var shown = popupName() === "" ? [] : [popupName()]
        compare(shown.concat(queuedNames()), data.popups)
        compare(ActualVersionHelper.telemetryCollections, data.collections)
        compare(FakeBuzzer.updates, 1, "an alarm that rang before the screen existed is looked at")
    }

    // The window starts the back end, once, as it is made: by then the screen is chosen, before
    // any frame; later frames start nothing more.
    function test_theWindowStartsTheBackEndAsItIsMade() {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        window = component.createObject(null, { visible: true, width: 1200, height: 900 })
        compare(App.calls, ["init"])
        compare(screenName(), "ScreenIndex.qml")
        compare(LogUI.infos[LogUI.infos.length - 1], "Main: complete loading")
        verify(!findChild(window.contentItem, "startingScreen"), "no screen stands in for the main screen")

        waitForRendering(window.contentItem)
        window.width = 1100
        waitForRendering(window.contentItem)
        wait(0)
        compare(App.calls, ["init"])
    }

    function test_aWindowStartedMinimizedStartsTheSameWay() {
        App.visibilityMinimized = true
        // Kept hidden, the window draws no frame at all; Qt notes the hidden window's visibility.
        qmlWarnings.ignore(/Conflicting properties 'visible' and 'visibility'/)
        var component = Qt.createComponent("qrc:/qml/main.qml")
        window = component.createObject(null, { visible: false, width: 1200, height: 900 })
        compare(App.calls, ["init"])
        compare(screenName(), "ScreenIndex.qml")
    }

    function test_alarmOfferFollowsTheBuzzer() {
        openWindow()
        FakeBuzzer.ringing = true
        compare(popupName(), "AlarmMute.qml")
        compare(typeof window.popupLoader.item.muteCallback, "function")
        // Ringing on while the offer shows queues nothing more.
        FakeBuzzer.ringing = false
        FakeBuzzer.ringing = true
        compare(popupName(), "AlarmMute.qml")
        compare(window.popupLoader.queue.length, 0)
        FakeBuzzer.ringing = false
        compare(popupName(), "")
    }

    // Behind another popup the alarm waits as one offer, and goes when the alarm stops.
    function test_alarmOfferWaitsOnceBehindAnotherPopup() {
        openWindow()
        window.popupLoader.showPopup(stubUrl("PageArray.qml"))
        for (var i = 0; i < 3; ++i) {
            FakeBuzzer.ringing = true
            compare(queuedNames(), ["AlarmMute.qml"])
            FakeBuzzer.ringing = false
            compare(queuedNames(), [], "an offer for an alarm that stopped waits")
        }
        FakeBuzzer.ringing = true
        window.popupLoader.closePopup()
        compare(popupName(), "AlarmMute.qml")
        compare(queuedNames(), [])
    }

    function test_muteKeepsWatchingCancelStops() {
        openWindow()
        FakeBuzzer.ringing = true
        window.popupLoader.item.mute()
        compare(FakeBuzzer.mutes, 1)
        compare(popupName(), "")
        verify(FakeBuzzer.helper.enabled)
        FakeBuzzer.ringing = true
        compare(popupName(), "AlarmMute.qml", "after Mute the alarm is still watched")
        window.popupLoader.item.cancel()
        verify(!FakeBuzzer.helper.enabled)
        FakeBuzzer.ringing = false
        FakeBuzzer.ringing = true
        compare(popupName(), "", "after Cancel the screen no longer reacts")
    }

    function miscEvent(code, params, serial) {
        return { evtClass: EnumTypes.EvtClass_MISC, code: code, deviceID: EnumTypes.RAID_1,
                 params: params || [], adapterSN: serial === undefined ? "TB1" : serial }
    }

    function test_raidChangeRequestOpensTheWizard_data() {
        return [
            { tag: "request, five parameters", code: EventTypes.Misc_MODIFY_BIRCH_RAID_ACKNOWLEDGE_REQUEST,
              params: [EnumTypes.RAID_0, 9, 2, 1, 1], opens: true, quantity: 2, previous: EnumTypes.RAID_0,
              context: true, reboot: true },
            { tag: "timeout, two parameters", code: EventTypes.Misc_MODIFY_CEDAR_RAID_ACKNOWLEDGE_TIMEOUT,
              params: [EnumTypes.RAID_1, 0], opens: true, quantity: 0, previous: EnumTypes.RAID_1,
              context: false, reboot: false },
            { tag: "request, no parameters", code: EventTypes.Misc_MODIFY_ALDER_RAID_ACKNOWLEDGE_REQUEST,
              params: [], opens: true, quantity: 0, previous: EnumTypes.RAID_Undefined, context: false, reboot: false },
            { tag: "acknowledged alone", code: EventTypes.Misc_MODIFY_HAZEL_RAID_ACKNOWLEDGE_ACKNOWLEDGED,
              params: [], opens: false },
            { tag: "cancel alone", code: EventTypes.Misc_MODIFY_JUNIPER_RAID_ACKNOWLEDGE_CANCEL,
              params: [], opens: false }
        ]
    }
    function test_raidChangeRequestOpensTheWizard(data) {
        openWindow()
        EventListModel.newEventFound(miscEvent(data.code, data.params))
        compare(wizardName(), data.opens ? "ModifyRAIDRequest.qml" : "")
        if (!data.opens)
            return
        var wizard = window.wizardLoader.item
        compare(wizard.inputEventCode, data.code)
        compare(wizard.acknowledgedRAID, EnumTypes.RAID_1)
        compare(wizard.driveQuantity, data.quantity)
        compare(wizard.previousRAID, data.previous)
        compare(wizard.twlContextUsage, data.context)
        compare(wizard.adapterSoftRebootPossible, data.reboot)
        compare(wizard.modifyFinishedCodes.length, 5)
        compare(wizard.modifyRequestCodes[2], EventTypes.Misc_MODIFY_BIRCH_RAID_ACKNOWLEDGE_REQUEST)
    }

    function test_openRaidChangeWizardTakesLaterEventsItself() {
        openWindow()
        EventListModel.newEventFound(miscEvent(EventTypes.Misc_MODIFY_BIRCH_RAID_ACKNOWLEDGE_REQUEST, [0, 0, 2]))
        var wizard = window.wizardLoader.item
        EventListModel.newEventFound(miscEvent(EventTypes.Misc_MODIFY_BIRCH_RAID_ACKNOWLEDGE_TIMEOUT, [0, 0, 3]))
        compare(window.wizardLoader.item, wizard)
        // The open wizard (a stub here) is left to take the later events itself.
        compare(wizard.driveQuantity, 2)
        // Events of other classes are ignored.
        EventListModel.newEventFound({ evtClass: EnumTypes.EvtClass_ADAPTER,
                                       code: EventTypes.Misc_MODIFY_BIRCH_RAID_ACKNOWLEDGE_REQUEST })
        compare(window.wizardLoader.item, wizard)
    }

    function test_finishedChangeFormatsOnlyForItsOwnDevice_data() {
        return [
            { tag: "task recorded for the finishing device", recorded: "TB1", event: "TB1", starts: 1 },
            { tag: "task of another device", recorded: "TB2", event: "TB1", starts: 0 },
            { tag: "no task waiting", recorded: null, event: "TB1", starts: 0 },
            { tag: "event without a serial", recorded: "TB1", event: "", starts: 0 }
        ]
    }
    function test_finishedChangeFormatsOnlyForItsOwnDevice(data) {
        openWindow()
        if (data.recorded !== null) {
            DiskFormatter.activeTaskList = ["task-1"]
            window.recordFormatTask("task-1", data.recorded)
        }
        EventListModel.newEventFound(miscEvent(EventTypes.Misc_MODIFY_JUNIPER_RAID_ACKNOWLEDGE_FINISHED, [], data.event))
        compare(DiskFormatter.startedLastAdded, data.starts)
    }

    function test_finishedChangeOfEachModelFormatsEvenWithTheWizardOpen() {
        AdapterListModel.setAdapters([{ serial: "TB1", subDevice: EnumTypes.SubDevice_Kelvor_Birch }])
        openWindow()
        // The task is made while its device is current and recorded when it is activated.
        DiskFormatter.activeTaskList = ["task-1"]
        DiskFormatter.taskActivated("task-1")
        // The current device changes while the two-bay device restarts: the recorded serial counts.
        AdapterListModel.currentItem = AdapterListModel.makeItem({ serial: "OTHER", subDevice: 2 })
        EventListModel.newEventFound(miscEvent(EventTypes.Misc_MODIFY_BIRCH_RAID_ACKNOWLEDGE_REQUEST))
        compare(wizardName(), "ModifyRAIDRequest.qml")
        var finished = window.screenLoader.item.modifyFinishedCodes
        for (var i = 0; i < finished.length; ++i)
            EventListModel.newEventFound(miscEvent(finished[i], [], "TB1"))
        compare(DiskFormatter.startedLastAdded, 5)
        compare(wizardName(), "ModifyRAIDRequest.qml")
    }

    function test_formattingPopupFollowsTheTasks() {
        openWindow()
        DiskFormatter.taskStarted("task-1")
        compare(fileName(window.topPopupLoader.source), "FormattingStoragePopup.qml")
        DiskFormatter.activeTaskList = ["task-1"]
        verify(window.topPopupLoader.item !== null)
        DiskFormatter.activeTaskList = []
        compare(window.topPopupLoader.item, null)
    }

    // A task that fails while listed leaves its new volume unformatted: the user is told once. A
    // cancelled task has left the list before it fails: nothing to tell.
    function test_aFailedFormatTellsTheUser_data() {
        return [
            { tag: "failed while listed", listed: ["task-1"], told: true },
            { tag: "cancelled, no longer listed", listed: [], told: false },
            { tag: "another task listed", listed: ["task-2"], told: false }
        ]
    }
    function test_aFailedFormatTellsTheUser(data) {
        openWindow()
        DiskFormatter.activeTaskList = data.listed
        DiskFormatter.taskFailed("task-1")
        compare(popupName(), data.told ? "FormattingFailedNotice.qml" : "")
        compare(window.popupLoader.queue.length, 0, "one notice at most")
    }

    function test_bellIsDisabledWhileFirmwareIsOutOfDate() {
        openWindow()
        var bell = findChild(screen(), "bell")
        verify(bell && bell.enabled)
        ActualVersionHelper.systemFirmwareOutOfDate = true
        verify(!bell.enabled)
    }
}

import QtQuick 2.15
import KelvorQml 2.10
import Telemetry 2.10 as Telemetry
import "Styles"
import "Controls"

// The main screen: the device menu, bell and help in the header, the sidebar and the page it opens.
// It also watches for what needs the user at once: a ringing alarm, a RAID change requested on a
// two-bay device, and volumes being formatted.
ScreenShape {
    id: screen

    readonly property string alarmMuteUrl: "qrc:///qml/Wizards/AlarmMute/AlarmMute.qml"
    readonly property string modifyRaidRequestUrl: "qrc:///qml/Wizards/ModifyRAIDRequest/ModifyRAIDRequest.qml"
    readonly property string formattingPopupUrl: "qrc:///qml/Wizards/FormattingStorage/FormattingStoragePopup.qml"
    readonly property string formattingFailedUrl: "qrc:///qml/Wizards/FormattingStorage/FormattingFailedNotice.qml"
    readonly property string dataUsePoliciesUrl: "qrc:///qml/Wizards/DataUsePolicies/DataUsePolicies.qml"
    readonly property string driverInstallationUrl: "qrc:///qml/Wizards/QuilletDriverInstallation/QuilletDriverInstallationWizard.qml"
    readonly property string telemetryNotificationUrl: "qrc:///qml/Wizards/Telemetry/TelemetryNotification.qml"

    property alias adapterBuzzerRingStatusDetectionHelper: buzzerHelper
    readonly property alias sidebarView: sidebarItem
    readonly property alias pageLoader: pageLoader
    readonly property alias hamburgerButton: hamburgerButton

    // One code per two-bay model, in the order Alder, Hazel, Birch, Juniper, Cedar.
    readonly property var modifyRequestCodes: [EventTypes.Misc_MODIFY_ALDER_RAID_ACKNOWLEDGE_REQUEST,
        EventTypes.Misc_MODIFY_HAZEL_RAID_ACKNOWLEDGE_REQUEST, EventTypes.Misc_MODIFY_BIRCH_RAID_ACKNOWLEDGE_REQUEST,
        EventTypes.Misc_MODIFY_JUNIPER_RAID_ACKNOWLEDGE_REQUEST, EventTypes.Misc_MODIFY_CEDAR_RAID_ACKNOWLEDGE_REQUEST]
    readonly property var modifyErrorCodes: [EventTypes.Misc_MODIFY_ALDER_RAID_ACKNOWLEDGE_TIMEOUT,
        EventTypes.Misc_MODIFY_HAZEL_RAID_ACKNOWLEDGE_TIMEOUT, EventTypes.Misc_MODIFY_BIRCH_RAID_ACKNOWLEDGE_TIMEOUT,
        EventTypes.Misc_MODIFY_JUNIPER_RAID_ACKNOWLEDGE_TIMEOUT, EventTypes.Misc_MODIFY_CEDAR_RAID_ACKNOWLEDGE_TIMEOUT]
    readonly property var modifyCancelCodes: [EventTypes.Misc_MODIFY_ALDER_RAID_ACKNOWLEDGE_CANCEL,
        EventTypes.Misc_MODIFY_HAZEL_RAID_ACKNOWLEDGE_CANCEL, EventTypes.Misc_MODIFY_BIRCH_RAID_ACKNOWLEDGE_CANCEL,
        EventTypes.Misc_MODIFY_JUNIPER_RAID_ACKNOWLEDGE_CANCEL, EventTypes.Misc_MODIFY_CEDAR_RAID_ACKNOWLEDGE_CANCEL]
    readonly property var modifyAcknowledgedCodes: [EventTypes.Misc_MODIFY_ALDER_RAID_ACKNOWLEDGE_ACKNOWLEDGED,
        EventTypes.Misc_MODIFY_HAZEL_RAID_ACKNOWLEDGE_ACKNOWLEDGED, EventTypes.Misc_MODIFY_BIRCH_RAID_ACKNOWLEDGE_ACKNOWLEDGED,
        EventTypes.Misc_MODIFY_JUNIPER_RAID_ACKNOWLEDGE_ACKNOWLEDGED, EventTypes.Misc_MODIFY_CEDAR_RAID_ACKNOWLEDGE_ACKNOWLEDGED]
    readonly property var modifyFinishedCodes: [EventTypes.Misc_MODIFY_ALDER_RAID_ACKNOWLEDGE_FINISHED,
        EventTypes.Misc_MODIFY_HAZEL_RAID_ACKNOWLEDGE_FINISHED, EventTypes.Misc_MODIFY_BIRCH_RAID_ACKNOWLEDGE_FINISHED,
        EventTypes.Misc_MODIFY_JUNIPER_RAID_ACKNOWLEDGE_FINISHED, EventTypes.Misc_MODIFY_CEDAR_RAID_ACKNOWLEDGE_FINISHED]

    function popupShows(url) {
        return sameUrl(popupLoader.source, url) && popupLoader.item !== null
    }

    // The alarm: offer to mute it while it rings, withdraw the offer when it stops. Every poll
    // announces the alarm, so an offer that waits behind another popup is not queued again, and one
    // that waits for an alarm that has stopped is taken out of the queue.
    function buzzerStateChanged() {
        if (!buzzerHelper.enabled)
            return
        if (buzzerHelper.buzzerRingingNow) {
            if (!popupShows(alarmMuteUrl) && !popupLoader.isInQueue(alarmMuteUrl))
                popupLoader.showPopup(alarmMuteUrl, { muteCallback: buzzerHelper.mute, cancelCallback: buzzerHelper.cancel })
        } else if (popupShows(alarmMuteUrl)) {
            popupLoader.closePopup()
        } else if (popupLoader.isInQueue(alarmMuteUrl)) {
            popupLoader.queue = popupLoader.queue.filter(function (waiting) { return waiting.url !== alarmMuteUrl })
        }
    }

    // The device must format the new array of a finished RAID change itself, but only when the
    // waiting formatting task was made for the device that finished: an event of another device
    // must not erase new drives.
    function formattingMayStartFor(adapterSerial) {
        var tasks = DiskFormatter.activeTaskList
        if (!tasks || tasks.length === 0)
            return false
        var recorded = formatTaskSerial(tasks[tasks.length - 1])
        return recorded !== undefined && recorded !== "" && recorded === adapterSerial
    }

    function raidChangeEvent(item) {
        if (!item)
            return
        LogUI.info("Screen Index: event code: " + item.code)
        if (item.evtClass !== EnumTypes.EvtClass_MISC)
            return
        if (modifyFinishedCodes.indexOf(item.code) >= 0 && formattingMayStartFor(item.adapterSN)) {
            LogUI.info("Screen Index: start formatting")
            DiskFormatter.startFormattingLastAdded()
        }
        if (sameUrl(wizardLoader.source, modifyRaidRequestUrl) && wizardLoader.item !== null)
            return
        var opens = modifyRequestCodes.indexOf(item.code) >= 0 || modifyErrorCodes.indexOf(item.code) >= 0
        if (!opens)
            return
        var params = item.params || []
        showWizard(modifyRaidRequestUrl, {
                       inputEventCode: item.code,
                       acknowledgedRAID: item.deviceID,
                       driveQuantity: params.length >= 3 ? params[2] : 0,
                       previousRAID: params.length >= 1 ? params[0] : EnumTypes.RAID_Undefined,
                       twlContextUsage: params.length >= 4 && params[3] === 1,
                       adapterSoftRebootPossible: params.length >= 5 && params[4] === 1,
                       modifyRequestCodes: modifyRequestCodes,
                       modifyErrorCodes: modifyErrorCodes,
                       modifyCancelCodes: modifyCancelCodes,
                       modifyAcknowledgedCodes: modifyAcknowledgedCodes,
                       modifyFinishedCodes: modifyFinishedCodes
                   })
    }

    function formattingTasksChanged() {
        if (DiskFormatter.activeTaskList.length > 0)
            showTopLevelPopup(formattingPopupUrl)
        else
            closeTopLevelPopup()
    }

    AdapterBuzzerRingStatusDetectionHelper {
        id: buzzerHelper
        enabled: true
        readonly property string popupUrl: screen.alarmMuteUrl
        function cancel() { enabled = false }
        function mute() {
            muteAlarm()
            enabled = true
        }
        onBuzzerRingingNowChanged: screen.buzzerStateChanged()
    }
    SettingsManager {
        id: uiSettingsManager
    }
    Connections {
        target: EventListModel
        function onNewEventFound(arg) { screen.raidChangeEvent(arg) }
    }
    Connections {
        target: DiskFormatter
        function onTaskActivated(uniqueId) { showTopLevelPopup(screen.formattingPopupUrl) }
        function onTaskStarted(uniqueId) { showTopLevelPopup(screen.formattingPopupUrl) }
        function onActiveTaskListChanged() { screen.formattingTasksChanged() }
        // A task still listed when it fails leaves its new volume unformatted; a cancelled task has
        // left the list before.
        function onTaskFailed(uniqueId) {
            if (DiskFormatter.activeTaskList.indexOf(uniqueId) >= 0)
                popupLoader.showPopup(screen.formattingFailedUrl)
        }
    }
    Connections {
        target: AdapterListModel
        function onNewAdapterSelected() { feedbackNotification.switchOffTemporary() }
    }

    header: [
        HamburgerButton {
            id: hamburgerButton
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
        },
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 20 + bell.width / 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: 25
            Image {
                objectName: "helpButton"
                width: 24
                height: 24
                source: AppStyle.helpIcon
                sourceSize: Qt.size(24, 24)
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: AddressOpener.openAddress(AppStyle.userManualUrl)
                }
            }
            BellNotificationsPopup {
                id: bell
                objectName: "bell"
                width: 24
                height: 24
                enabled: !ActualVersionHelper.raidFirmwareOutOfDate && !ActualVersionHelper.systemFirmwareOutOfDate
            }
        },
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: AppStyle.greyDisabled
        }
    ]

    Row {
        anchors.fill: parent
        anchors.topMargin: 20
        anchors.bottomMargin: 20
        anchors.rightMargin: 20
        spacing: 0

        Sidebar {
            id: sidebarItem
            width: Math.max(200, implicitWidth)
            height: parent.height
            pageLoader: pageLoader
            Component.onCompleted: {
                mainApplicationWindow.sidebar = sidebarItem
                openPageOverview()
            }
        }
        Rectangle {
            width: 2
            height: parent.height
            color: AppStyle.grey90
        }
        Loader {
            id: pageLoader
            objectName: "pageLoader"
            width: parent.width - sidebarItem.width - 2
            height: parent.height
        }
    }

    FeedbackNotification {
        id: feedbackNotification
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Component.onCompleted: {
        buzzerHelper.updateStatus()
        if (!uiSettingsManager.dataUsePoliciesAccepted)
            popupLoader.showPopup(dataUsePoliciesUrl)
        if (PlatformInfo.os === "osx" && !QuilletDriverLoader.isAlreadyInitialized())
            popupLoader.showPopup(driverInstallationUrl)
        if (!Telemetry.Manager.telemetryWizardAccepted)
            popupLoader.showPopup(telemetryNotificationUrl)
        else
            ActualVersionHelper.collectTelemetryForFirstStartOrFreshInstall()
    }
}

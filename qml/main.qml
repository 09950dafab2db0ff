import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 1.4 as QC1
import Qt.labs.settings 1.0
import KelvorQml 2.10
import "Styles"
import "Utils"

// The root of the interface: it starts the back end, chooses the sign-in or the main screen, and
// gives every other file four stacked loaders through which screens, wizards and popups are shown.
// Popups wait in a first-in-first-out queue so that at most one is visible.
QC1.ApplicationWindow {
    id: window

    readonly property string screenIndexUrl: "qrc:///qml/ScreenIndex.qml"
    readonly property string screenLoginUrl: "qrc:///qml/ScreenLogin.qml"
    readonly property string newDeviceDetectedUrl: "qrc:///qml/Wizards/NewDeviceDetected/NewDeviceDetected.qml"
    readonly property string updateAvailableUrl: "qrc:///qml/Wizards/Update/UpdateAvailableWizard.qml"

    property alias mainApplicationWindow: window
    property alias screenLoader: screenLoader
    property alias wizardLoader: wizardLoader
    property alias popupLoader: popupLoader
    property alias topPopupLoader: topPopupLoader
    property var sidebar: null
    property alias messenger: messengerObject
    readonly property int postponePopupsTime: 4000
    readonly property bool mailServerIsEnabled: App.notificationSender ? App.notificationSender.enabled : false
    property bool isFetchEventIntervalSet: false
    readonly property string mailServerUnreachableUrl: "qrc:///qml/Wizards/Warnings/MailServerUnreachable.qml"
    readonly property string disableShedulingUrl: "qrc:///qml/Wizards/Warnings/DisableSchedulingNotification.qml"
    readonly property string needPermissionsUrl: "qrc:///qml/Wizards/Warnings/NeedPermissions.qml"
    property alias authorizationModel: authorizationModel
    property alias settingsManager: settingsManager
    property alias mailServerCheckDelay: mailServerCheckDelay

    // Adapter serial of each formatting task, recorded when the task is made: a finished RAID change
    // starts formatting only for the device the task was made for.
    property var formatTaskSerials: ({})

    title: "Tarnwell"
    visible: true
    visibility: App.visibilityMinimized ? Window.Minimized : Window.AutomaticVisibility
    width: AppStyle.applicationWindowDefaultWidth
    height: AppStyle.applicationWindowDefaultHeight
    minimumWidth: AppStyle.applicationWindowMinimumWidth
    minimumHeight: AppStyle.applicationWindowMinimumHeight

    // "qrc:/x" and "qrc:///x" name the same file.
    function sameUrl(a, b) {
        var norm = function (u) { return String(u).replace(/^qrc:\/\/\//, "qrc:/") }
        return norm(a) === norm(b)
    }
    function clearLoader(loader) {
        if (loader.item && typeof loader.item.completePageMove === "function")
            loader.item.completePageMove()
        loader.sourceComponent = undefined
        loader.source = ""
    }

    function showWizard(url, props) {
        if (!url || String(url) === "") {
            LogUI.error("invalid wizard url")
            return
        }
        wizardLoader.setSource(Qt.resolvedUrl(url), props || {})
    }
    function showTopLevelPopup(url, props) {
        if (!url || String(url) === "") {
            LogUI.error("invalid popup url")
            return
        }
        topPopupLoader.setSource(Qt.resolvedUrl(url), props || {})
    }
    function closeTopLevelPopup() {
        clearLoader(topPopupLoader)
    }

    function loginWizardRequired() {
        return authorizationModel.isMacOS && !authorizationModel.isCurrentUserAnAdmin
                && !authorizationModel.authenticated
    }
    function changeScreen(screenUrl) {
        clearLoader(popupLoader)
        clearLoader(wizardLoader)
        clearLoader(screenLoader)
        screenLoader.setSource(screenUrl)
        if (String(screenUrl) === screenIndexUrl)
            mailServerCheckDelay.restart()
    }
    // After the set of devices or the sign-in changed. The new-device question defers the reset
    // until it closes, so that its answer is not lost.
    function resetScreenIndex() {
        if (sameUrl(popupLoader.source, newDeviceDetectedUrl) && popupLoader.item) {
            popupLoader.item.forceResetScreenIndex = true
            return
        }
        clearLoader(popupLoader)
        clearLoader(wizardLoader)
        clearLoader(screenLoader)
        screenLoader.setSource(loginWizardRequired() ? screenLoginUrl : screenIndexUrl)
    }

    function checkForMailServer() {
        if (mailServerIsEnabled)
            showMailServerUnreachablePopup()
    }
    function showMailServerUnreachablePopup() {
        if (!popupLoader.isInQueue(mailServerUnreachableUrl))
            popupLoader.showPopup(mailServerUnreachableUrl)
    }

    function newAdapterConnectedHandler(deviceSerial, deviceDescription, deviceAlias) {
        popupLoader.showPopup(newDeviceDetectedUrl, { newDeviceSerial: deviceSerial,
                                  newDeviceDescription: deviceDescription, newDeviceAlias: deviceAlias })
    }
    function newEventFoundHandler(eventItem) {
        if (!eventItem || eventItem.evtClass !== EnumTypes.EvtClass_INTERNAL_BRIDGE)
            return
        if (eventItem.code !== EventTypes.INTERNAL_BRIDGE_ADAPTER_PLUG_OUT)
            return
        var current = AdapterListModel.currentItem
        if (!current || current.serial === eventItem.adapterSN) {
            clearLoader(wizardLoader)
            if (!(sidebar && sidebar.isDriverInstallerPopupActive))
                clearLoader(popupLoader)
        } else if (sameUrl(popupLoader.source, newDeviceDetectedUrl)) {
            popupLoader.closePopup()
        }
    }

    function recordFormatTask(taskId, adapterSerial) {
        if (!taskId)
            return
        var serials = formatTaskSerials
        serials[taskId] = adapterSerial
        formatTaskSerials = serials
    }
    function formatTaskSerial(taskId) {
        return formatTaskSerials.hasOwnProperty(taskId) ? formatTaskSerials[taskId] : undefined
    }

    function delayedStartupCheck() {
        if (wizardLoader.item !== null || wizardLoader.status === Loader.Loading)
            return
        if (!sameUrl(screenLoader.source, screenIndexUrl))
            return
        if (settingsManager.showDisableSchedulingPopup)
            popupLoader.showPopup(disableShedulingUrl)
        ActualVersionHelper.checkNow()
        if (!ActualVersionHelper.tarnwellUpToDate)
            popupLoader.showPopup(updateAvailableUrl, { itemName: "Tarnwell" })
        if (ActualVersionHelper.isOsVersionNeedRequestPermissions && settingsManager.showRequestPermissionPopup)
            popupLoader.showPopup(needPermissionsUrl)
        checkForMailServer()
    }

    Settings {
        property alias x: window.x
        property alias y: window.y
        property alias width: window.width
        property alias height: window.height
    }

    QtObject {
        id: messengerObject
        signal noMoreNewEvents()
    }

    AuthorizationModel {
        id: authorizationModel
    }
    SettingsManager {
        id: settingsManager
    }
    DelayTimer {
        id: mailServerCheckDelay
        timeout: window.postponePopupsTime
        callback: window.delayedStartupCheck
    }

    // The targets are set once the application object exists: it creates the singletons they name.
    // Made as elements, the connections end with the window.
    Connections {
        id: adapterConnections
        target: null
        function onNewAdapterConnected(serial, description, alias) {
            window.newAdapterConnectedHandler(serial, description, alias)
        }
    }
    Connections {
        id: eventConnections
        target: null
        function onNewEventFound(arg) { window.newEventFoundHandler(arg) }
    }
    Connections {
        id: formatterConnections
        target: null
        function onTaskActivated(uniqueId) {
            // A wizard that did not record its device made the task for the device selected now.
            if (window.formatTaskSerial(uniqueId) === undefined && AdapterListModel.currentItem)
                window.recordFormatTask(uniqueId, AdapterListModel.currentItem.serial)
        }
    }

    Loader {
        id: screenLoader
        objectName: "screenLoader"
        anchors.fill: parent
    }
    Loader {
        id: wizardLoader
        objectName: "wizardLoader"
        anchors.fill: parent
        focus: item !== null
    }
    Loader {
        id: popupLoader
        objectName: "popupLoader"
        anchors.fill: parent
        focus: item !== null

        // Pairs of { url, props } waiting to be shown.
        property var queue: []

        function showPopup(url, props) {
            if (!url || String(url) === "") {
                LogUI.error("invalid popup url")
                return
            }
            queue = queue.concat([{ url: String(url), props: props || {} }])
            showNext()
        }
        function closePopup() {
            window.clearLoader(popupLoader)
            showNext()
        }
        function isInQueue(url) {
            for (var i = 0; i < queue.length; ++i) {
                if (queue[i].url === String(url))
                    return true
            }
            return false
        }
        function showNext() {
            if (item !== null || status === Loader.Loading || queue.length === 0)
                return
            var next = queue[0]
            queue = queue.slice(1)
            if (next.url && next.props)
                setSource(Qt.resolvedUrl(next.url), next.props)
        }
    }
    Loader {
        id: topPopupLoader
        objectName: "topPopupLoader"
        anchors.fill: parent
        focus: item !== null
    }

    Component.onCompleted: {
        // The window's bindings above have made the application object, and with it every back-end
        // singleton.
        App.init()
        adapterConnections.target = AdapterListModel
        eventConnections.target = EventListModel
        formatterConnections.target = DiskFormatter
        changeScreen(loginWizardRequired() ? screenLoginUrl : screenIndexUrl)
        LogUI.info("Main: complete loading")
    }
}

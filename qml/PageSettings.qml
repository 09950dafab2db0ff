import QtQuick 2.15
import QtQuick.Layouts 1.15
import KelvorQml 2.10
import "Styles"
import "Controls"
import "Utils"
import "ViewSettings"

// The current device's settings. Every change goes to the device at once as one AdapterConfig
// with all settings; the page stays locked while it is on its way, and afterwards every control
// shows what the device reports again, so a refused change snaps back.
ScrollablePage {
    id: page
    objectName: "pageSettings"

    readonly property var adapter: AdapterListModel.currentItem
    readonly property bool supportAlias: adapter ? adapter.supportAlias === true : false
    readonly property bool supportAudibleAlarm: adapter ? adapter.supportAudibleAlarm === true : false
    readonly property bool supportAutoRebuild: adapter ? adapter.supportAutoRebuild === true : false
    readonly property bool supportPerformanceControl: adapter ? adapter.supportPerformanceControl === true : false
    readonly property bool supportSMARTStatus: adapter ? adapter.supportSMARTStatus === true : false
    readonly property bool isBivane: ViewSettings.isBivaneDevice
    // Two-bay models have no RAID controller settings.
    readonly property bool raidSettingsShown: !isBivane
    readonly property bool reducedHeader: !raidSettingsShown
    readonly property bool supportsAnySetting: supportAlias || supportAudibleAlarm || supportAutoRebuild
                                              || supportPerformanceControl || supportSMARTStatus
    readonly property bool locked: state === "locked"
    readonly property int speedMaximum: 250
    readonly property var buzzerHelper: typeof adapterBuzzerRingStatusDetectionHelper !== "undefined"
                                        ? adapterBuzzerRingStatusDetectionHelper : null
    // The maker's product registration page: an address only the program's own settings may name.
    readonly property url registrationUrl: settingsManager.productRegistrationPage

    readonly property alias adapterConfig: adapterConfig
    readonly property alias nameField: nameField
    // 1 to 19 letters, digits, blanks and a few symbols.
    readonly property var nameRegExp: /^[A-Za-z\d\s\!\@\#\$\%\^\&\*\(\)]{1,19}$/
    readonly property var sliders: [initSlider, syncSlider, rebuildSlider, migrateSlider, diskCheckSlider]

    state: "unlocked"
    states: [State { name: "unlocked" }, State { name: "locked" }]

    // The header stretches over the grid's width, so the grid alone decides it. The grid's width is
    // taken once it is laid out: reading it inside this binding lays the grid out again while the
    // page is resized, and the binding would depend on itself when the device goes away.
    property real gridWidth: 0
    bodyWidth: gridWidth + 40 + (supportsAnySetting ? pleaseWait.implicitWidth + 20 : 0)
    bodyHeight: header.implicitHeight + grid.implicitHeight + 40

    function deviceValue(name, fallback) {
        return adapter && adapter[name] !== undefined ? adapter[name] : fallback
    }

    // Locks the page with "Please wait..." beside the control that started the change.
    function lockAt(control) {
        if (control) {
            pleaseWait.parent = control
            pleaseWait.x = control.width + 20
            pleaseWait.y = (control.height - pleaseWait.height) / 2
        }
        state = "locked"
    }
    function unlock() {
        state = "unlocked"
    }
    function applyChanges(control) {
        lockAt(control)
        applyDelay.restart()
    }
    function sendConfig() {
        App.execCommand(adapterConfig)
        unlockDelay.restart()
    }
    // Every control shows the device's values again.
    function bindToDevice() {
        nameField.text = Qt.binding(function () { return page.deviceValue("alias", "") })
        initSlider.sliderValue = Qt.binding(function () { return page.deviceValue("initSpeed", 1) })
        syncSlider.sliderValue = Qt.binding(function () { return page.deviceValue("syncSpeed", 1) })
        rebuildSlider.sliderValue = Qt.binding(function () { return page.deviceValue("rebuildSpeed", 1) })
        migrateSlider.sliderValue = Qt.binding(function () { return page.deviceValue("migrateSpeed", 1) })
        diskCheckSlider.sliderValue = Qt.binding(function () { return page.deviceValue("diskCheckSpeed", 1) })
        smartSwitch.checked = Qt.binding(function () { return page.deviceValue("smartPoll", false) })
        autoRebuildSwitch.checked = Qt.binding(function () { return page.deviceValue("autoRebuild", false) })
        alarmSwitch.checked = Qt.binding(function () { return page.deviceValue("alarmStatus", false) })
    }

    function allSlidersHigh() {
        for (var i = 0; i < sliders.length; ++i) {
            if (sliders[i].sliderValue < speedMaximum)
                return false
        }
        return true
    }
    function sliderMoved(slider) {
        if (!allSlidersHigh()) {
            applyChanges(slider)
            return
        }
        popupLoader.showPopup("qrc:///qml/Wizards/AdapterSettings/NotOptimalSlidersSetting.qml", {
            confirmCallback: function () { page.applyChanges(slider) } })
    }
    function smartSwitchToggled() {
        if (!smartSwitch.checked) {
            applyChanges(smartSwitch)
            return
        }
        var back = function () {
            smartSwitch.checked = Qt.binding(function () { return page.deviceValue("smartPoll", false) })
        }
        popupLoader.showPopup("qrc:///qml/Wizards/AdapterSettings/SMARTPollingReducePerformanceWarning.qml", {
            confirmCallback: function () { page.applyChanges(smartSwitch) }, refuseCallback: back })
    }

    // The name: a blank name is refused, anything else is sent trimmed.
    function acceptName() {
        LogUI.info("adapterAliasInput onInputAcceptedHandler")
        nameField.hint.close()
        var typed = nameField.text
        if (typed.trim() === "") {
            nameField.input.redHighlight = true
            return false
        }
        adapterConfig.alias = typed.trim()
        applyChanges(nameField)
        nameField.input.redHighlight = false
        return true
    }
    function rejectName() {
        LogUI.info("adapterAliasInput onInputRejectedHandler")
        nameField.input.redHighlight = true
    }

    function restoreDefaults() {
        lockAt(restoreDefaultsLink)
        restoreDefaultsDelay.restart()
    }
    function openConfigurationDialog(loader, save) {
        if (!adapter)
            return
        loader.setSource("qrc:///qml/Wizards/AdapterSettings/ConfigurationFileDialog.qml", {
            loader: loader, deviceDescription: adapter.subDeviceDescription || "",
            saveRestoreSettingsManager: saveRestoreSettingsManager })
        if (!loader.item)
            return
        lockAt(fileButtons)
        if (save)
            loader.item.saveConfig()
        else
            loader.item.loadConfig()
    }

    AdapterConfig {
        id: adapterConfig
        initSpeed: initSlider.sliderValue
        syncSpeed: syncSlider.sliderValue
        rebuildSpeed: rebuildSlider.sliderValue
        migrateSpeed: migrateSlider.sliderValue
        diskCheckSpeed: diskCheckSlider.sliderValue
        autoRebuild: autoRebuildSwitch.checked
        smartPoll: smartSwitch.checked
        alarmOn: page.supportAudibleAlarm ? alarmSwitch.checked : false
        alias: page.deviceValue("alias", "")
        serialNo: page.deviceValue("serial", "")
        onSuccess: {
            if (!NotificationReceiver.fetchAllEvents())
                AdapterListModel.extendCurrentItem()
        }
        onFinished: {
            page.bindToDevice()
            alias = Qt.binding(function () { return page.deviceValue("alias", "") })
        }
    }
    SaveRestoreSettingsManager {
        id: saveRestoreSettingsManager
        onApplyingChanged: {
            if (applying)
                page.lockAt(fileButtons)
            else
                unlockDelay.restart()
        }
    }
    SettingsManager {
        id: settingsManager
    }
    DelayTimer {
        id: unlockDelay
        timeout: 100
        callback: function () { page.unlock() }
    }
    DelayTimer {
        id: applyDelay
        timeout: 100
        callback: function () { page.sendConfig() }
    }
    DelayTimer {
        id: restoreDefaultsDelay
        timeout: 100
        callback: function () {
            if (saveRestoreSettingsManager.restoreDefaultSettings())
                AdapterListModel.extendCurrentItem()
            unlockDelay.restart()
        }
    }
    Loader {
        id: saveDialogLoader
        objectName: "saveDialogLoader"
        onLoaded: page.lockAt(fileButtons)
        onItemChanged: if (!item) page.unlock()
    }
    Loader {
        id: restoreDialogLoader
        objectName: "restoreDialogLoader"
        onItemChanged: {
            if (!item && !saveRestoreSettingsManager.applying)
                unlockDelay.restart()
        }
    }

    PageHeaderItem {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        text: qsTr("Settings")
        leftButton.visible: false
        rightButton.visible: false
    }

    InfoLabel {
        id: pleaseWait
        objectName: "pleaseWait"
        visible: page.locked
        text: qsTr("Please wait...")
    }

    GridLayout {
        id: grid
        objectName: "settingsGrid"
        onImplicitWidthChanged: page.gridWidth = implicitWidth
        Component.onCompleted: page.gridWidth = implicitWidth
        anchors.top: header.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.leftMargin: 20
        columns: 3
        rowSpacing: 20
        columnSpacing: 20
        enabled: !page.locked
        opacity: page.locked ? 0.5 : 1
        Behavior on opacity { NumberAnimation { duration: 80 } }

        // Name
        SettingsLabel { text: qsTr("Device Name"); enabled: page.supportAlias }
        ManualEditableTextField {
            id: nameField
            objectName: "nameField"
            Layout.columnSpan: 2
            enabled: page.supportAlias
            text: page.deviceValue("alias", "")
            placeholderText: page.adapter && page.adapter.alias === "" ? page.adapter.subDeviceDescription : ""
            validator: RegExpValidator { regExp: page.nameRegExp }
            hintEnabled: true
            hintHeader: qsTr("Device Name")
            hintModel: [
                { info: qsTr("%1 characters max").arg(19), markIconUrl: "qrc:///resources/icons/Middle_dot.png" },
                { info: qsTr("Letters and numbers"), markIconUrl: "qrc:///resources/icons/Middle_dot.png" },
                { info: qsTr("Limited symbols: %1").arg("!@#$%^&*()"), markIconUrl: "qrc:///resources/icons/Middle_dot.png" }
            ]
            onEditedTextChanged: input.redHighlight = !page.nameRegExp.test(editedText)
            onAccepted: {
                LogUI.info("adapterAliasInput onAccepted")
                page.acceptName()
            }
            onRejected: {
                LogUI.info("adapterAliasInput onRejected")
                page.rejectName()
            }
        }

        // Performance
        PageSubHeaderItem {
            objectName: "performanceHeader"
            Layout.columnSpan: 3
            Layout.fillWidth: true
            text: page.reducedHeader ? "" : qsTr("PERFORMANCE")
            color: page.reducedHeader ? AppStyle.white : AppStyle.grey95
            state: page.reducedHeader ? "leftOriented" : "default"
            details.text: qsTr("Device details")
            onDetailsClicked: showWizard("qrc:///qml/Wizards/AdapterInfo/AdapterInfo.qml")
        }
        Text {
            objectName: "speedGuide"
            visible: page.supportPerformanceControl
            Layout.columnSpan: 2
            Layout.maximumWidth: 460
            wrapMode: Text.WordWrap
            text: qsTr("Move the slider to assign the CPU level. A higher CPU level can result in slower performance.")
            color: AppStyle.grey40
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.smallFontSize
        }
        LinkItem {
            id: restoreDefaultsLink
            objectName: "restoreDefaultsLink"
            visible: page.supportPerformanceControl
            text: qsTr("Restore defaults")
            onClicked: page.restoreDefaults()
        }
        SettingsLabel { text: qsTr("Initialization"); visible: page.supportPerformanceControl }
        SpeedSlider {
            id: initSlider
            objectName: "initSlider"
            visible: page.supportPerformanceControl
            sliderMaximumValue: page.speedMaximum
            sliderValue: page.deviceValue("initSpeed", 1)
            onUserValueChanged: page.sliderMoved(initSlider)
        }
        SettingsLabel { text: qsTr("Synchronization"); visible: page.supportPerformanceControl }
        SpeedSlider {
            id: syncSlider
            objectName: "syncSlider"
            visible: page.supportPerformanceControl
            sliderMaximumValue: page.speedMaximum
            sliderValue: page.deviceValue("syncSpeed", 1)
            onUserValueChanged: page.sliderMoved(syncSlider)
        }
        SettingsLabel { text: qsTr("Rebuild"); visible: page.supportPerformanceControl }
        SpeedSlider {
            id: rebuildSlider
            objectName: "rebuildSlider"
            visible: page.supportPerformanceControl
            sliderMaximumValue: page.speedMaximum
            sliderValue: page.deviceValue("rebuildSpeed", 1)
            onUserValueChanged: page.sliderMoved(rebuildSlider)
        }
        SettingsLabel { text: qsTr("Upgrade"); visible: page.supportPerformanceControl }
        SpeedSlider {
            id: migrateSlider
            objectName: "migrateSlider"
            visible: page.supportPerformanceControl
            sliderMaximumValue: page.speedMaximum
            sliderValue: page.deviceValue("migrateSpeed", 1)
            onUserValueChanged: page.sliderMoved(migrateSlider)
        }
        SettingsLabel { text: qsTr("Disk check"); visible: page.supportPerformanceControl }
        SpeedSlider {
            id: diskCheckSlider
            objectName: "diskCheckSlider"
            visible: page.supportPerformanceControl
            sliderMaximumValue: page.speedMaximum
            sliderValue: page.deviceValue("diskCheckSpeed", 1)
            onUserValueChanged: page.sliderMoved(diskCheckSlider)
        }
        SettingsLine { visible: page.supportPerformanceControl }

        // Health and alarm
        SettingsLabel { text: qsTr("Poll SMART status"); visible: page.raidSettingsShown; enabled: page.supportSMARTStatus }
        Switch {
            id: smartSwitch
            objectName: "smartSwitch"
            Layout.columnSpan: 2
            visible: page.raidSettingsShown
            enabled: page.supportSMARTStatus
            checked: page.deviceValue("smartPoll", false)
            onUserCheckedChanged: page.smartSwitchToggled()
        }
        SettingsLabel { text: qsTr("Auto rebuild"); visible: page.raidSettingsShown; enabled: page.supportAutoRebuild }
        Switch {
            id: autoRebuildSwitch
            objectName: "autoRebuildSwitch"
            Layout.columnSpan: 2
            visible: page.raidSettingsShown
            enabled: page.supportAutoRebuild
            checked: page.deviceValue("autoRebuild", false)
            onUserCheckedChanged: page.applyChanges(autoRebuildSwitch)
        }
        SettingsLabel { text: qsTr("Audible alarm"); visible: page.raidSettingsShown; enabled: page.supportAudibleAlarm }
        Row {
            Layout.columnSpan: 2
            visible: page.raidSettingsShown
            spacing: 20
            Switch {
                id: alarmSwitch
                objectName: "alarmSwitch"
                enabled: page.supportAudibleAlarm
                checked: page.deviceValue("alarmStatus", false)
                onUserCheckedChanged: page.applyChanges(alarmSwitch)
            }
            LinkItem {
                objectName: "muteAlarmLink"
                anchors.verticalCenter: alarmSwitch.verticalCenter
                visible: alarmSwitch.checked && page.buzzerHelper !== null && page.buzzerHelper.buzzerRingingNow === true
                text: qsTr("Mute alarm")
                onClicked: page.buzzerHelper.muteAlarm()
            }
        }
        SettingsLine { visible: page.raidSettingsShown }

        // Settings file
        SettingsLabel {
            text: qsTr("Save device settings")
            visible: page.raidSettingsShown
            enabled: page.supportPerformanceControl
        }
        Row {
            Layout.columnSpan: 2
            visible: page.raidSettingsShown
            spacing: 20
            Switch {
                id: saveSettingsSwitch
                objectName: "saveSettingsSwitch"
                anchors.verticalCenter: parent.verticalCenter
                enabled: page.supportPerformanceControl
                checked: page.supportPerformanceControl && settingsManager.restoreAdapterConfigEnabled
                onUserCheckedChanged: {
                    settingsManager.restoreAdapterConfigEnabled = checked
                    checked = Qt.binding(function () {
                        return page.supportPerformanceControl && settingsManager.restoreAdapterConfigEnabled
                    })
                }
            }
            // The two buttons act on one settings file: "Please wait..." goes beside the pair, so
            // that it never covers the second button.
            Row {
                id: fileButtons
                objectName: "fileButtons"
                anchors.verticalCenter: parent.verticalCenter
                visible: saveSettingsSwitch.checked
                spacing: 20
                PushButton {
                    id: saveButton
                    objectName: "saveButton"
                    width: Math.max(120, implicitWidth)
                    colorScheme: AppStyle.blueScheme
                    caption: qsTr("Save to file")
                    onClicked: page.openConfigurationDialog(saveDialogLoader, true)
                }
                PushButton {
                    id: restoreButton
                    objectName: "restoreButton"
                    width: Math.max(120, implicitWidth)
                    colorScheme: AppStyle.greyScheme
                    caption: qsTr("Restore")
                    onClicked: page.openConfigurationDialog(restoreDialogLoader, false)
                }
            }
        }
        SettingsLine { visible: page.raidSettingsShown }

        LinkItem {
            objectName: "registerLink"
            Layout.columnSpan: 3
            text: qsTr("Register your device")
            onClicked: AddressOpener.openAddress(page.registrationUrl)
        }
    }

    component SettingsLabel: Text {
        Layout.minimumWidth: 120
        color: AppStyle.grey13
        font.family: AppFonts.latoBold
        font.pixelSize: AppStyle.regularFontSize
        font.weight: Font.DemiBold
    }
    component SpeedSlider: SliderItem {
        Layout.columnSpan: 2
        sliderMinimumValue: 1
        textLeft: qsTr("Low")
        textRight: qsTr("High")
    }
    component SettingsLine: Rectangle {
        Layout.columnSpan: 3
        Layout.fillWidth: true
        height: 1
        color: AppStyle.grey90
    }
}

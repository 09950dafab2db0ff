import QtQuick 2.15
import QtTest 1.2
import Qt.labs.settings 1.0
import KelvorQml 2.10

// The device settings page over a scripted device: what each control sends, what it asks first,
// and what it shows for a two-bay model.
Item {
    id: root
    width: 1100
    height: 900

    property var wizards: []
    function showWizard(url, props) {
        wizards.push({ url: String(url), props: props || {} })
        wizardLoader.setSource(url, props || {})
    }
    function resetScreenIndex() {}

    Loader { id: pageLoader; anchors.fill: parent }
    Loader { id: wizardLoader; anchors.fill: parent }
    Loader {
        id: popupLoader
        anchors.fill: parent
        function showPopup(url, props) { setSource(url, props || {}) }
        function closePopup() { source = "" }
    }
    QtObject {
        id: adapterBuzzerRingStatusDetectionHelper
        property bool buzzerRingingNow: false
        property int mutes: 0
        function muteAlarm() { ++mutes }
    }

    Component {
        id: adapterComponent
        QtObject {
            property string alias: "Office"
            property string serial: "QL-42"
            property int subDevice: EnumTypes.SubDevice_Kelvor_Octvane
            property string vendor: "4096"
            property string subVendor: "4660"
            property int device: 25376
            property string subDeviceDescription: "Octvane"
            property int initSpeed: 100
            property int syncSpeed: 100
            property int rebuildSpeed: 100
            property int migrateSpeed: 100
            property int diskCheckSpeed: 100
            property bool smartPoll: false
            property bool autoRebuild: true
            property bool alarmStatus: true
            property bool supportAlias: true
            property bool supportAudibleAlarm: true
            property bool supportAutoRebuild: true
            property bool supportPerformanceControl: true
            property bool supportSMARTStatus: true
        }
    }
    Component { id: settingsComponent; SettingsManager {} }
    // The program's own settings, as the user would have them.
    Settings { id: ownSettings; category: "UI" }

    TestCase {
        id: test
        name: "PageSettings"
        when: windowShown

        property var page: null
        property var adapter: null

        function init() {
            App.clear()
            NotificationReceiver.clear()
            AdapterListModel.clear()
            adapterBuzzerRingStatusDetectionHelper.buzzerRingingNow = false
            adapterBuzzerRingStatusDetectionHelper.mutes = 0
            root.wizards = []
        }
        function cleanup() {
            pageLoader.source = ""
            popupLoader.source = ""
            wizardLoader.source = ""
            AdapterListModel.currentItem = null
        }
        function openPage(props) {
            adapter = adapterComponent.createObject(root, props || {})
            AdapterListModel.currentItem = adapter
            pageLoader.source = "qrc:///qml/PageSettings.qml"
            page = pageLoader.item
            verify(page !== null)
            return page
        }
        function child(name) {
            var item = findChild(page, name)
            verify(item !== null, name)
            return item
        }
        function sent() {
            return App.sentCommands.length
        }
        function unlocked() {
            return !page.locked
        }
        // A move the user makes: the value changes while pressed and counts on release.
        function moveSlider(name, value) {
            var slider = child(name)
            slider.sliderValue = value
            slider.userValueChanged(value)
        }

        function test_nameValidator_data() {
            return [
                { tag: "one letter", text: "A", ok: true },
                { tag: "19 characters", text: "ABCDEFGHIJKLMNOPQRS", ok: true },
                { tag: "20 characters", text: "ABCDEFGHIJKLMNOPQRST", ok: false },
                { tag: "empty", text: "", ok: false },
                { tag: "digits, blanks and the allowed symbols", text: "Box 2 !@#$%^&*()", ok: true },
                { tag: "underscore", text: "my_box", ok: false },
                { tag: "hyphen", text: "my-box", ok: false },
                { tag: "full stop", text: "box.1", ok: false },
                { tag: "accented letter", text: "Caf\u00e9", ok: false },
                { tag: "markup", text: "<b>x</b>", ok: false }
            ]
        }
        function test_nameValidator(data) {
            openPage()
            compare(child("nameField").isAcceptable(data.text), data.ok)
        }

        function test_aNameIsSentTrimmedAndABlankOneIsRefused() {
            openPage()
            var field = child("nameField")
            field.startEditing()
            field.input.text = ""
            verify(field.input.redHighlight)
            field.input.text = "   "
            verify(!field.input.redHighlight)
            field.confirm()
            verify(field.input.redHighlight)
            compare(field.text, "   ", "the refused name stays, marked")
            verify(!page.locked)
            compare(sent(), 0)

            field.startEditing()
            field.input.text = " Studio 2 "
            field.confirm()
            verify(page.locked)
            verify(!field.input.redHighlight)
            tryCompare(App, "sentCommands", ["AdapterConfig"])
            compare(App.lastSent.alias, "Studio 2")
            compare(App.lastSent.serialNo, "QL-42")
            compare(App.lastSent.initSpeed, 100)
            compare(App.lastSent.alarmOn, true)
            compare(NotificationReceiver.fetches, 1)
            tryVerify(unlocked)
            // The device still says "Office": the field shows it again.
            compare(field.text, "Office")
            compare(sent(), 1)
        }

        function test_allSlidersHighAskFirstAndApplyHoweverClosed_data() {
            return [
                { tag: "OK", close: "ok" },
                { tag: "close image", close: "image" },
                { tag: "click outside", close: "outside" }
            ]
        }
        function test_allSlidersHighAskFirstAndApplyHoweverClosed(data) {
            openPage({ initSpeed: 250, syncSpeed: 250, rebuildSpeed: 250, migrateSpeed: 250 })
            moveSlider("diskCheckSlider", 250)
            verify(popupLoader.item !== null)
            compare(popupLoader.item.objectName, "notOptimalSlidersSetting")
            compare(findChild(popupLoader.item, "warningText").text, "Moving multiple sliders to High can affect performance.")
            compare(sent(), 0)
            verify(!page.locked)
            if (data.close === "ok")
                mouseClick(popupLoader.item.currentPage.rightButton)
            else
                popupLoader.item.handleClose(data.close === "image")
            compare(popupLoader.item, null)
            tryCompare(App, "sentCommands", ["AdapterConfig"])
            compare(App.lastSent.diskCheckSpeed, 250)
            compare(App.lastSent.initSpeed, 250)
        }

        function test_aSliderBelowTheTopAppliesAtOnce() {
            openPage({ initSpeed: 250, syncSpeed: 250, rebuildSpeed: 250, migrateSpeed: 249 })
            moveSlider("diskCheckSlider", 250)
            compare(popupLoader.item, null)
            verify(page.locked)
            // 20 pixels to the right of the slider, in room the page keeps for it.
            var slider = child("diskCheckSlider")
            var wait = findChild(slider, "pleaseWait")
            compare(wait.visible, true)
            compare(wait.x, slider.width + 20)
            verify(page.bodyWidth >= wait.mapToItem(child("settingsGrid"), wait.width, 0).x + 40,
                   "the page is as wide as the label beside its widest row")
            tryCompare(App, "sentCommands", ["AdapterConfig"])
            compare(App.lastSent.diskCheckSpeed, 250)
            compare(App.lastSent.migrateSpeed, 249)
        }

        function test_smartPollingAsksBeforeItIsSwitchedOn_data() {
            return [
                { tag: "No", answer: "no", applied: false },
                { tag: "close image", answer: "image", applied: false },
                { tag: "click outside", answer: "outside", applied: false },
                { tag: "Yes", answer: "yes", applied: true }
            ]
        }
        function test_smartPollingAsksBeforeItIsSwitchedOn(data) {
            openPage()
            var smart = child("smartSwitch")
            smart.checked = true
            smart.userCheckedChanged()
            var warning = popupLoader.item
            compare(warning.objectName, "smartPollingReducePerformanceWarning")
            compare(warning.currentPage.leftButton.caption, "No")
            compare(warning.currentPage.rightButton.caption, "Yes")
            if (data.answer === "no")
                mouseClick(warning.currentPage.leftButton)
            else if (data.answer === "yes")
                mouseClick(warning.currentPage.rightButton)
            else
                warning.handleClose(data.answer === "image")
            compare(popupLoader.item, null)
            if (data.applied) {
                tryCompare(App, "sentCommands", ["AdapterConfig"])
                compare(App.lastSent.smartPoll, true)
            } else {
                compare(smart.checked, false)
                verify(!page.locked)
                compare(sent(), 0)
                // A later change of the device shows again.
                adapter.smartPoll = true
                compare(smart.checked, true)
            }
        }

        function test_switchesOffOrOtherSwitchesApplyAtOnce_data() {
            return [
                { tag: "SMART off", props: { smartPoll: true }, name: "smartSwitch", field: "smartPoll" },
                { tag: "auto rebuild off", props: {}, name: "autoRebuildSwitch", field: "autoRebuild" },
                { tag: "alarm off", props: {}, name: "alarmSwitch", field: "alarmOn" }
            ]
        }
        function test_switchesOffOrOtherSwitchesApplyAtOnce(data) {
            openPage(data.props)
            var control = child(data.name)
            control.checked = false
            control.userCheckedChanged()
            compare(popupLoader.item, null)
            tryCompare(App, "sentCommands", ["AdapterConfig"])
            compare(App.lastSent[data.field], false)
        }

        function test_alarmOffIsSentWithoutAlarmSupport() {
            openPage({ supportAudibleAlarm: false, alarmStatus: true })
            var rebuild = child("autoRebuildSwitch")
            rebuild.checked = false
            rebuild.userCheckedChanged()
            tryCompare(App, "sentCommands", ["AdapterConfig"])
            compare(App.lastSent.alarmOn, false)
        }

        function test_aRefusedChangeSnapsBack() {
            openPage()
            App.answerCode = 5
            var rebuild = child("autoRebuildSwitch")
            rebuild.checked = false
            rebuild.userCheckedChanged()
            tryCompare(App, "sentCommands", ["AdapterConfig"])
            compare(rebuild.checked, true)
            compare(NotificationReceiver.fetches, 0)
            tryVerify(unlocked)
        }

        function test_withoutEventsTheDeviceIsReadAgain() {
            openPage()
            NotificationReceiver.fetchResult = false
            moveSlider("initSlider", 120)
            tryCompare(App, "sentCommands", ["AdapterConfig"])
            compare(AdapterListModel.extendCalls, 1)
        }

        function test_restoreDefaults() {
            openPage()
            mouseClick(child("restoreDefaultsLink"))
            verify(page.locked)
            tryCompare(AdapterListModel, "extendCalls", 1)
            tryVerify(unlocked)
            compare(sent(), 0)
        }

        function test_muteAlarmShowsOnlyWhileRingingWithTheAlarmOn() {
            openPage()
            var link = child("muteAlarmLink")
            verify(!link.visible)
            adapterBuzzerRingStatusDetectionHelper.buzzerRingingNow = true
            verify(link.visible)
            mouseClick(link)
            compare(adapterBuzzerRingStatusDetectionHelper.mutes, 1)
            adapter.alarmStatus = false
            verify(!link.visible)
        }

        function test_saveAndRestoreFollowTheStoredSetting() {
            var settings = settingsComponent.createObject(root)
            settings.restoreAdapterConfigEnabled = false
            openPage()
            var toggle = child("saveSettingsSwitch")
            verify(!toggle.checked)
            verify(!child("saveButton").visible)
            verify(!child("restoreButton").visible)
            toggle.checked = true
            toggle.userCheckedChanged()
            verify(child("saveButton").visible)
            verify(child("restoreButton").visible)
            // Kept for the next start.
            var later = settingsComponent.createObject(root)
            verify(later.restoreAdapterConfigEnabled)
            // Off without performance control whatever is stored.
            adapter.supportPerformanceControl = false
            verify(!toggle.checked)
            verify(!toggle.enabled)
            settings.restoreAdapterConfigEnabled = false
        }

        // The page stays locked while a file dialog is up and while a file is being applied.
        function test_settingsFileDialogsLockThePage() {
            var settings = settingsComponent.createObject(root)
            settings.restoreAdapterConfigEnabled = true
            openPage()
            var saveLoader = child("saveDialogLoader")
            mouseClick(child("saveButton"))
            verify(saveLoader.item !== null)
            compare(saveLoader.item.title, "Save a file")
            verify(page.locked)
            saveLoader.item.rejected()
            compare(saveLoader.item, null)
            verify(!page.locked)

            var restoreLoader = child("restoreDialogLoader")
            mouseClick(child("restoreButton"))
            var dialog = restoreLoader.item
            compare(dialog.title, "Load a file")
            var manager = dialog.saveRestoreSettingsManager
            verify(page.locked)
            manager.applying = true
            dialog.handleAccepted("file:///tmp/settings.cfg")
            compare(manager.calls, ["checkFile", "verifySettings", "restoreAll"])
            compare(restoreLoader.item, null)
            verify(page.locked)
            manager.applying = false
            verify(page.locked)
            tryVerify(unlocked)
            settings.restoreAdapterConfigEnabled = false
        }

        function test_twoBayModelShowsOnlyNameSpeedsAndRegistration() {
            openPage({ subDevice: EnumTypes.SubDevice_Kelvor_Birch })
            verify(child("nameField").visible)
            compare(child("performanceHeader").text, "")
            compare(child("performanceHeader").state, "leftOriented")
            verify(child("initSlider").visible)
            verify(child("registerLink").visible)
            verify(!child("smartSwitch").visible)
            verify(!child("autoRebuildSwitch").visible)
            verify(!child("alarmSwitch").visible)
            verify(!child("saveSettingsSwitch").visible)
            adapter.supportPerformanceControl = false
            verify(!child("initSlider").visible)
            verify(!child("speedGuide").visible)
        }

        function test_withoutADeviceNothingIsEnabled() {
            openPage()
            AdapterListModel.currentItem = null
            verify(!child("nameField").enabled)
            verify(!child("initSlider").visible)
            verify(!child("smartSwitch").enabled)
            verify(!child("saveSettingsSwitch").checked)
        }

        function test_registrationPageIsAnHttpsAddressOfTheProgramsOwnSettings_data() {
            var builtIn = "https://www.kelvor.com/consumer-identity/product-reg/product-reg-base.jsp"
            return [
                { tag: "not set", value: "", url: builtIn },
                { tag: "https address", value: "https://register.example.com/kelvor?x=1",
                  url: "https://register.example.com/kelvor?x=1" },
                { tag: "plain http", value: "http://register.example.com/", url: builtIn },
                { tag: "a local file", value: "file:///etc/passwd", url: builtIn },
                { tag: "no host", value: "https:///x", url: builtIn },
                { tag: "blanks inside", value: "https://a b.example.com/", url: builtIn }
            ]
        }
        function test_registrationPageIsAnHttpsAddressOfTheProgramsOwnSettings(data) {
            ownSettings.setValue("productRegistrationPage", data.value)
            openPage()
            ownSettings.setValue("productRegistrationPage", "")
            compare(String(page.registrationUrl), data.url)
        }

        function test_deviceDetailsListOnlyPresentValues() {
            openPage()
            mouseClick(child("performanceHeader").details)
            compare(root.wizards[0].url, "qrc:///qml/Wizards/AdapterInfo/AdapterInfo.qml")
            var info = wizardLoader.item.currentPage
            var labels = info.rows.map(function (r) { return r.label })
            // The scripted device has no firmware, driver or vendor version texts and no port count.
            compare(labels, ["Vendor ID", "Subvendor ID", "Device ID", "Subdevice ID", "Serial Number"])
            // The IDs read as the plain numbers the device gives.
            var values = info.rows.map(function (r) { return r.value })
            compare(values, ["4096", "4660", "25376", String(EnumTypes.SubDevice_Kelvor_Octvane), "QL-42"])
        }
    }

    // The file dialog's answer to an accepted file, and that it always unloads itself.
    Loader { id: dialogLoader }
    Component {
        id: managerComponent
        SaveRestoreSettingsManager {}
    }
    TestCase {
        name: "ConfigurationFileDialog"
        when: windowShown

        function init() {
            root.wizards = []
        }
        function cleanup() {
            wizardLoader.source = ""
        }
        function open(manager, save) {
            dialogLoader.setSource("qrc:///qml/Wizards/AdapterSettings/ConfigurationFileDialog.qml",
                                   { loader: dialogLoader, deviceDescription: "Octvane", saveRestoreSettingsManager: manager })
            var dialog = dialogLoader.item
            verify(dialog !== null)
            dialog.fileMode = save ? 2 : 0
            return dialog
        }

        function test_accepted_data() {
            return [
                { tag: "broken file", save: false, good: false, fits: true,
                  calls: ["checkFile"], wizard: "BrokenAdapterSettingsFile.qml" },
                { tag: "file of another model", save: false, good: true, fits: false,
                  calls: ["checkFile", "verifySettings"], wizard: "WrongAdapterSettingsFile.qml" },
                { tag: "good file", save: false, good: true, fits: true,
                  calls: ["checkFile", "verifySettings", "restoreAll"], wizard: "" },
                { tag: "save", save: true, good: true, fits: true, calls: ["saveAll"], wizard: "" }
            ]
        }
        function test_accepted(data) {
            var manager = managerComponent.createObject(root, { fileGood: data.good, fileFits: data.fits })
            var dialog = open(manager, data.save)
            dialog.handleAccepted("file:///tmp/settings.cfg")
            compare(manager.calls, data.calls)
            compare(dialogLoader.item, null)
            if (data.wizard === "") {
                compare(root.wizards.length, 0)
                return
            }
            compare(root.wizards[0].url, "qrc:///qml/Wizards/AdapterSettings/" + data.wizard)
            if (data.wizard === "WrongAdapterSettingsFile.qml")
                compare(findChild(wizardLoader.item, "warningText").text, "Unable to apply settings for Octvane.")
            mouseClick(wizardLoader.item.currentPage.rightButton)
            compare(wizardLoader.item, null)
        }

        function test_filtersNameTheSettingsFilesAndAllFiles() {
            var dialog = open(null, false)
            compare(dialog.nameFilters, ["Kelvor configuration files (*.cfg) (*.cfg)", "All files (*.*)"])
            dialog.unload()
        }

        function test_withoutAManagerItOnlyUnloads() {
            var dialog = open(null, false)
            dialog.handleAccepted("file:///tmp/settings.cfg")
            compare(dialogLoader.item, null)
            compare(root.wizards.length, 0)
        }
    }
}

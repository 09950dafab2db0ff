import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10
import Telemetry 2.10 as Telemetry

// A first start over the demo machine: the data-use policies, then the telemetry question; later
// the settings page's switch. One window for the whole run, as the program has: the functions run
// in name order and the settings page finds the answers the first start gave.
TestCase {
    id: testCase
    name: "TelemetryOverDemo"
    when: windowShown

    property var window: null
    property var signalOrder: []

    function fileName(url) { return String(url).replace(/^.*\//, "") }
    function popupName() { return window.popupLoader.item ? fileName(window.popupLoader.source) : "" }
    function snapshot(name) {
        if (screenshotFolder === "")
            return
        var saved = false
        window.screenLoader.Window.contentItem.grabToImage(function (result) {
            saved = result.saveToFile(screenshotFolder + "/" + name)
        })
        tryVerify(function () { return saved }, 5000, "picture " + name)
    }
    function currentPage() {
        var popup = window.popupLoader.item
        tryVerify(function () { return popup.currentPage !== null && !popup.animationRunning })
        waitForRendering(window.contentItem)
        return popup.currentPage
    }

    // Its target is set once the window has made the program's singletons: a singleton asked for
    // earlier would stay missing in this engine.
    Connections {
        id: managerSignals
        target: null
        function onTelemetryWizardAcceptedChanged() { testCase.signalOrder = testCase.signalOrder.concat(["accepted"]) }
        function onTelemetryEnabledChanged() { testCase.signalOrder = testCase.signalOrder.concat(["enabled"]) }
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: 1280, height: 800 })
        waitForRendering(window.contentItem)
        // The back end starts behind the window's first frame.
        tryVerify(function () { return window.screenLoader.item !== null }, 5000, "the back end starts")
        // The start-up checks after the delay have popups of their own.
        window.mailServerCheckDelay.running = false
        waitForRendering(window.contentItem)
        managerSignals.target = Telemetry.Manager
    }
    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    function test_firstStartAsksForThePoliciesThenForConsent() {
        compare(fileName(window.screenLoader.source), "ScreenIndex.qml")
        tryVerify(function () { return popupName() === "DataUsePolicies.qml" }, 5000, popupName())
        compare(Telemetry.Manager.telemetryWizardAccepted, false)

        // "Continue" only with all three boxes ticked.
        var policies = currentPage()
        var boxes = [policies.termsAndConditionsCheckBox, policies.eulaCheckBox, policies.privacyStatementCheckBox]
        for (var i = 0; i < boxes.length; ++i) {
            verify(!boxes[i].checked)
            verify(!policies.rightButton.enabled, "box " + i)
            mouseClick(boxes[i])
        }
        verify(policies.rightButton.enabled)
        mouseClick(boxes[1])
        verify(!policies.rightButton.enabled, "unticking one box disables it again")
        mouseClick(boxes[1])
        snapshot("data-use-policies.png")
        mouseClick(policies.rightButton)
        compare(telemetryProbe.setting("UI/DataUsePoliciesAccepted"), true)

        // Then the question: the box starts as the consent stands, and only "OK" stores the answer.
        tryVerify(function () { return popupName() === "TelemetryNotification.qml" }, 5000, popupName())
        var question = currentPage()
        var box = question.sendUsageDataCheckBox
        verify(!box.checked)
        signalOrder = []
        mouseClick(box)
        mouseClick(box)
        mouseClick(box)
        verify(box.checked)
        compare(signalOrder, [], "the box alone changes nothing")
        compare(Telemetry.Manager.telemetryEnabled, false)
        snapshot("telemetry-question.png")
        mouseClick(question.rightButton)

        compare(signalOrder, ["accepted", "enabled"])
        compare(popupName(), "", "the popup closed")
        compare(Telemetry.Manager.telemetryWizardAccepted, true)
        compare(Telemetry.Manager.telemetryEnabled, true)
        // The consent first, then the install of this first start, which only consent lets pass.
        compare(telemetryProbe.storedActions(), ["telemetry_enabled:true", "twl_install"])

        // At quit the library posts what it stores to the service.
        Telemetry.Manager.waitForSendPayloads()
        compare(telemetryProbe.storedActions(), [])
        compare(telemetryProbe.postedActions(), ["telemetry_enabled:true", "twl_install"])
        compare(telemetryProbe.postedTarget(), "/rest/v1/twl/records")
    }

    function test_settingsPageSwitchesConsentAndRecordsEachChange() {
        window.sidebar.openPageApplicationSettings()
        compare(fileName(window.sidebar.pageLoader.source), "PageApplicationSettings.qml")
        var page = window.sidebar.pageLoader.item
        waitForRendering(window.contentItem)
        var toggle = page.telemetrySwitch
        verify(toggle.checked, "consent was given at the first start")

        mouseClick(toggle)
        compare(Telemetry.Manager.telemetryEnabled, false)
        verify(!toggle.checked)
        var stored = telemetryProbe.storedActions()
        compare(stored[stored.length - 1], "telemetry_enabled:false")
        snapshot("settings-telemetry-off.png")

        // A change elsewhere moves the switch too: its binding is back after the user's toggle.
        Telemetry.Manager.telemetryEnabled = true
        verify(toggle.checked)
        Telemetry.Manager.telemetryEnabled = false
        verify(!toggle.checked)
        stored = telemetryProbe.storedActions()
        compare(stored.slice(-2), ["telemetry_enabled:true", "telemetry_enabled:false"])

        Telemetry.Manager.waitForSendPayloads()
        var posted = telemetryProbe.postedActions()
        compare(posted.slice(-3), ["telemetry_enabled:false", "telemetry_enabled:true", "telemetry_enabled:false"])
    }
}

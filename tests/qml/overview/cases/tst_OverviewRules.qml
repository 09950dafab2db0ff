import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import "qrc:/qml/Styles"
import "qrc:/qml/OverviewRules.js" as Rules

TestCase {
    name: "OverviewRules"

    function adapter(fields) {
        var item = { encrypted: false, lowPowerMode: false, adapterLinkType: EnumTypes.AdapterLink_USB,
                     subDevice: EnumTypes.SubDevice_Kelvor_Hexvane, alias: "", subDeviceDescription: "Hexvane" }
        for (var key in fields)
            item[key] = fields[key]
        return item
    }

    function test_pageChoice_data() {
        return [
            { tag: "no device", connected: false, locked: true, idle: true, firmware: true, arrays: 3,
              page: Rules.rescanPage },
            { tag: "locked before idle", connected: true, locked: true, idle: true, firmware: true, arrays: 2,
              page: Rules.encryptedPage },
            { tag: "idle before firmware", connected: true, locked: false, idle: true, firmware: true, arrays: 2,
              page: Rules.lowPowerPage },
            { tag: "firmware before arrays", connected: true, locked: false, idle: false, firmware: true, arrays: 2,
              page: Rules.firmwareOutOfDatePage },
            { tag: "arrays", connected: true, locked: false, idle: false, firmware: false, arrays: 1,
              page: Rules.arraysPage },
            { tag: "no arrays", connected: true, locked: false, idle: false, firmware: false, arrays: 0,
              page: Rules.emptyPage },
            { tag: "array count not known", connected: true, locked: false, idle: false, firmware: false,
              arrays: undefined, page: Rules.emptyPage },
        ]
    }
    function test_pageChoice(data) {
        compare(Rules.choosePage(data.connected, data.locked, data.idle, data.firmware, data.arrays), data.page)
    }

    // Codes of a list model's roles arrive wrapped, never strictly equal to a plain number.
    function array(fields) {
        var row = { vdBGA: EnumTypes.VDBGA_None, isBroken: false, isNoProtection: false,
                    vdStatus: EnumTypes.VDStatus_FunctionalAndInitialized }
        for (var key in fields)
            row[key] = fields[key]
        row.vdBGA = Object(row.vdBGA)
        row.vdStatus = Object(row.vdStatus)
        return row
    }

    function test_statusColour_data() {
        return [
            { tag: "running activity before broken", row: array({ vdBGA: EnumTypes.VDBGA_Rebuild, isBroken: true }),
              text: "Rebuilding", rule: "bga", colour: AppStyle.grey13 },
            { tag: "undefined activity is none", row: array({ vdBGA: EnumTypes.VDBGA_Undefined, isBroken: true }),
              text: "Offline", rule: "broken", colour: AppStyle.redRegular },
            { tag: "unprotected and not OK", row: array({ isNoProtection: true }), text: "Degraded",
              rule: "noProtection", colour: AppStyle.orangeRegular },
            { tag: "unprotected but OK stays grey", row: array({ isNoProtection: true }), text: "OK",
              rule: "ok", colour: AppStyle.grey13 },
            { tag: "not initialised", row: array({ vdStatus: EnumTypes.VDStatus_FunctionalButNotInitialized }),
              text: "OK", rule: "okButNotInitialized", colour: AppStyle.grey13 },
            { tag: "healthy", row: array({}), text: "OK", rule: "ok", colour: AppStyle.grey13 },
        ]
    }
    function test_statusColour(data) {
        var rule = Rules.statusColorRule(data.row, data.text, "OK")
        compare(rule, data.rule)
        compare(String(Rules.statusColor(rule, AppStyle)), String(data.colour))
    }

    function test_fading_data() {
        var thunderbolt = adapter({ adapterLinkType: EnumTypes.AdapterLink_TB })
        return [
            { tag: "USB multi-bay, not mountable", adapter: adapter({}), bivane: false, mount: false, opacity: 0.4 },
            { tag: "USB multi-bay, mountable", adapter: adapter({}), bivane: false, mount: true, opacity: 1 },
            { tag: "USB two-bay", adapter: adapter({}), bivane: true, mount: false, opacity: 1 },
            { tag: "Thunderbolt", adapter: thunderbolt, bivane: false, mount: false, opacity: 1 },
            { tag: "no device", adapter: null, bivane: false, mount: false, opacity: 1 },
            { tag: "wrapped USB code", adapter: adapter({ adapterLinkType: Object(EnumTypes.AdapterLink_USB) }),
              bivane: false, mount: false, opacity: 0.4 },
        ]
    }
    function test_fading(data) {
        compare(Rules.rowOpacity(data.adapter, data.bivane, data.mount), data.opacity)
    }

    function test_createButton() {
        compare([0, 1, 2].map(function (n) { return Rules.createButtonVisible(false, n) }), [false, false, true])
        compare([0, 1, 2].map(function (n) { return Rules.createButtonEnabled(n) }), [false, false, true])
        verify(Rules.createButtonVisible(true, 0), "two-bay devices always offer Modify")
        compare(Rules.createWizardUrl(null, false), "")
        compare(Rules.createWizardUrl(adapter({}), false), Rules.createArrayWizard)
        compare(Rules.createWizardUrl(adapter({}), true), Rules.modifyArrayBivaneWizard)
    }

    function test_columnWidthsAreWholePixels() {
        compare(Rules.columnWidths(1000), [160, 130, 115, 320, 275])
        compare(Rules.columnWidths(601), [96, 78, 69, 192, 165])
    }

    function test_idleManualAndText_data() {
        return [
            { tag: "Hexvane", sub: EnumTypes.SubDevice_Kelvor_Hexvane, family: "multibay", short: false },
            { tag: "Octvane", sub: EnumTypes.SubDevice_Kelvor_Octvane, family: "multibay", short: false },
            { tag: "Birch", sub: EnumTypes.SubDevice_Kelvor_Birch, family: "birch-cedar", short: true },
            { tag: "CedarDCv2 0x1101", sub: EnumTypes.SubDevice_Kelvor_CedarDCv2PID0x1101, family: "birch-cedar",
              short: true },
            { tag: "Alder", sub: EnumTypes.SubDevice_Kelvor_Alder, family: "alder", short: true },
            { tag: "Hazel", sub: EnumTypes.SubDevice_Kelvor_Hazel, family: "", short: false },
            { tag: "Juniper", sub: EnumTypes.SubDevice_Kelvor_Juniper, family: "", short: false },
            { tag: "undefined", sub: EnumTypes.SubDevice_Undefined, family: "", short: false },
        ]
    }
    function test_idleManualAndText(data) {
        var url = Rules.lowPowerManualUrl(Object(data.sub))
        if (data.family === "")
            compare(url, "")
        else
            verify(url.indexOf("/" + data.family + "/") > 0, url)
        compare(Rules.isTwoBayIdleText(Object(data.sub)), data.short)
    }

    function test_lockedDeviceName() {
        compare(Rules.lockedDeviceName(null, "Adapter"), "Adapter")
        compare(Rules.lockedDeviceName(adapter({ alias: "Studio" }), "Adapter"), "Studio")
        compare(Rules.lockedDeviceName(adapter({ alias: "" }), "Adapter"), "Hexvane")
    }

    function test_escapeHtml() {
        compare(Rules.escapeHtml("<img src='http://example.invalid/x'>&\""),
                "&lt;img src=&#39;http://example.invalid/x&#39;&gt;&amp;&quot;")
        compare(Rules.escapeHtml(undefined), "")
    }

    function launcher(installed, launches) {
        return {
            isInstalled: installed, calls: [],
            launch: function () { this.calls.push("launch"); return launches },
            openExternalURL: function () { this.calls.push("openExternalURL"); return true }
        }
    }
    function test_unlockToolSequence_data() {
        return [
            { tag: "not installed", installed: false, launches: true, calls: ["openExternalURL"] },
            { tag: "installed and starts", installed: true, launches: true, calls: ["launch"] },
            { tag: "installed but fails", installed: true, launches: false, calls: ["launch", "openExternalURL"] },
        ]
    }
    function test_unlockToolSequence(data) {
        var fake = launcher(data.installed, data.launches)
        verify(Rules.openUnlockTool(fake))
        compare(fake.calls, data.calls)
    }
}

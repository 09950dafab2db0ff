import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import OverviewFakes 1.0

OverviewFixture {
    id: fixture

    TestCase {
        id: test
        name: "OverviewStatePages"
        when: windowShown

        function init() {
            fixture.reset()
        }

        function test_rescanAsksForEverythingAgain() {
            var page = fixture.open(test, "qrc:/qml/PageOverviewRescan.qml", null, [])
            mouseClick(findChild(page, "rescanButton"))
            compare(FakeState.calls, ["App.fetchAll"])
        }

        function test_emptyPageCreateButton_data() {
            return [
                { tag: "one free disk", device: true, bivane: false, free: 1, enabled: false, wizard: "" },
                { tag: "two free disks", device: true, bivane: false, free: 2, enabled: true,
                  wizard: "qrc:///qml/Wizards/CreateArray/CreateArrayWizard.qml" },
                { tag: "two-bay", device: true, bivane: true, free: 2, enabled: true,
                  wizard: "qrc:///qml/Wizards/ModifyArrayBivane/ModifyArrayWizardBivane.qml" },
                { tag: "no device", device: false, bivane: false, free: 2, enabled: true, wizard: "" },
            ]
        }
        function test_emptyPageCreateButton(data) {
            FakeState.freeDiskCount = data.free
            var device = data.device ? fixture.adapter({ subDevice: data.bivane ? EnumTypes.SubDevice_Kelvor_Alder
                                                                               : EnumTypes.SubDevice_Kelvor_Octvane })
                                     : null
            var page = fixture.open(test, "qrc:/qml/PageOverviewEmpty.qml", device, [])
            var button = findChild(page, "createArrayButton")
            compare(button.enabled, data.enabled)
            mouseClick(button)
            compare(fixture.wizards.map(function (w) { return w.url }), data.wizard === "" ? [] : [data.wizard])
        }

        function test_lowPowerDescription_data() {
            return [
                { tag: "multi-bay", sub: EnumTypes.SubDevice_Kelvor_Hexvane, name: "Hexvane", chain: true,
                  manual: true },
                { tag: "Birch", sub: EnumTypes.SubDevice_Kelvor_Birch, name: "Birch", chain: false, manual: true },
                { tag: "Hazel", sub: EnumTypes.SubDevice_Kelvor_Hazel, name: "Hazel", chain: true, manual: false },
            ]
        }
        function test_lowPowerDescription(data) {
            var page = fixture.open(test, "qrc:/qml/PageOverviewLowPower.qml",
                                    fixture.adapter({ lowPowerMode: true, subDevice: data.sub,
                                                      subDeviceDescription: data.name }), [])
            var text = findChild(page, "lowPowerDescription").text
            verify(text.indexOf("Your <b>" + data.name + "</b> is in idle mode.") === 0, text)
            compare(text.indexOf("daisy chain") > 0, data.chain)
            compare(page.manualUrl !== "", data.manual)
            if (!data.manual)
                verify(!page.openManual(), "a model without a manual page opens nothing")
        }

        function test_lockedDeviceName_data() {
            return [
                { tag: "alias", device: fixture.adapter({ encrypted: true, alias: "Studio" }), name: "Studio" },
                { tag: "empty alias", device: fixture.adapter({ encrypted: true }), name: "Hexvane" },
                { tag: "no device", device: null, name: "Adapter" },
                { tag: "alias with markup", device: fixture.adapter({ encrypted: true,
                                                                      alias: "<img src='http://example.invalid/a.png'>" }),
                  name: "&lt;img src=&#39;http://example.invalid/a.png&#39;&gt;" },
            ]
        }
        function test_lockedDeviceName(data) {
            var page = fixture.open(test, "qrc:/qml/PageOverviewDeviceEncrypted.qml", data.device, [])
            var text = findChild(page, "lockedDescription").text
            verify(text.indexOf("Your " + data.name + " is locked and cannot be accessed.") > 0, text)
            verify(text.indexOf("<a href='OpenExternalLink'>Pellum</a>") > 0, text)
            compare(text.indexOf("<img"), -1)
        }

        function test_unlockLinks_data() {
            return [
                { tag: "not installed", installed: false, launches: true, calls: ["openExternalURL"] },
                { tag: "starts", installed: true, launches: true, calls: ["launch"] },
                { tag: "fails to start", installed: true, launches: false, calls: ["launch", "openExternalURL"] },
            ]
        }
        function test_unlockLinks(data) {
            FakeState.pellumInstalled = data.installed
            FakeState.pellumLaunches = data.launches
            var page = fixture.open(test, "qrc:/qml/PageOverviewDeviceEncrypted.qml",
                                    fixture.adapter({ encrypted: true }), [])
            mouseClick(findChild(findChild(page, "lockedBand"), "bandLink"))
            compare(FakeState.calls, data.calls)
            FakeState.calls = []
            page.onDescriptionLink("OpenExternalLink")
            compare(FakeState.calls, data.calls, "the link in the text acts like the band's")
        }

        // A point of the text where linkAt gives `link` ("" for plain text).
        function pointOf(text, link) {
            for (var y = 2; y < text.height; y += 4) {
                for (var x = 2; x < text.width; x += 4) {
                    if (text.linkAt(x, y) === link)
                        return Qt.point(x, y)
                }
            }
            return null
        }

        function test_onlyALinkClickInTheTextActs() {
            FakeState.pellumInstalled = false
            var page = fixture.open(test, "qrc:/qml/PageOverviewDeviceEncrypted.qml",
                                    fixture.adapter({ encrypted: true, alias: "Studio" }), [])
            var text = findChild(page, "lockedDescription")
            var plain = pointOf(text, "")
            verify(plain)
            mouseClick(text, plain.x, plain.y)
            compare(FakeState.calls, [], "a click beside the link does nothing")
            var link = pointOf(text, "OpenExternalLink")
            verify(link)
            mouseClick(text, link.x, link.y)
            compare(FakeState.calls, ["openExternalURL"])
            page.onDescriptionLink("http://example.invalid/")
            compare(FakeState.calls, ["openExternalURL"], "only the page's own marker acts")
        }

        function test_firmwarePageLeadsToUpdates() {
            var page = fixture.open(test, "qrc:/qml/PageOverviewFirmwareOutOfDate.qml", fixture.adapter({}), [])
            mouseClick(findChild(page, "updateFirmwareLink"))
            compare(FakeState.calls, ["openPageUpdates"])
        }

        function test_firmwarePageNamesTheFirmware_data() {
            return [
                { tag: "RAID firmware", raid: true, system: false, reason: "RAID Firmware" },
                { tag: "both: the RAID firmware first", raid: true, system: true, reason: "RAID Firmware" },
                { tag: "system firmware", raid: false, system: true, reason: "System Firmware" },
                { tag: "neither", raid: false, system: false, reason: "Firmware" }
            ]
        }
        function test_firmwarePageNamesTheFirmware(data) {
            ActualVersionHelper.raidFirmwareOutOfDate = data.raid
            ActualVersionHelper.systemFirmwareOutOfDate = data.system
            var page = fixture.open(test, "qrc:/qml/PageOverviewFirmwareOutOfDate.qml", fixture.adapter({}), [])
            compare(page.reason, data.reason)
            verify(page.message.indexOf("The version of " + data.reason + " on your ") === 0, page.message)
            ActualVersionHelper.reset()
        }
    }
}

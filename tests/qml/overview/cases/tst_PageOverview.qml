import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import OverviewFakes 1.0

OverviewFixture {
    id: fixture

    readonly property string pageUrl: "qrc:/qml/PageOverview.qml"

    TestCase {
        id: test
        name: "PageOverview"
        when: windowShown

        function init() {
            fixture.reset()
        }

        function openPage(device, arrays) {
            return fixture.open(test, fixture.pageUrl, device, arrays)
        }
        function rowOf(page, index) {
            var row = findChild(page, "arrayRow" + index)
            verify(row, "row " + index)
            return row
        }
        function allActions() {
            return fixture.arrayData({ supportName: true, supportPDCache: true, supportVDCache: true,
                                       supportRebuild: true, diskCountEnough: true, canRunUpgrade: true,
                                       canAddSpareDrive: true, canDeleteArray: true })
        }
        // Opens the row's action menu and gives the entry item named `name`.
        function menuEntry(row, name) {
            mouseClick(findChild(row, "actionArea"))
            var menu = row.actionMenu
            verify(menu.dropDown.showing, "the menu opens")
            var position = row.menuEntryNames.indexOf(name)
            verify(position >= 0, name + " offered")
            var entry = menu.list.view.itemAtIndex(position).item.item
            compare(entry.objectName, name)
            return entry
        }

        function test_createButton_data() {
            return [
                { tag: "one free disk", bivane: false, free: 1, shown: false, caption: "Create array" },
                { tag: "two free disks", bivane: false, free: 2, shown: true, caption: "Create array" },
                { tag: "two-bay without free disks", bivane: true, free: 0, shown: true, caption: "Modify" },
            ]
        }
        function test_createButton(data) {
            FakeState.freeDiskCount = data.free
            var sub = data.bivane ? EnumTypes.SubDevice_Kelvor_Birch : EnumTypes.SubDevice_Kelvor_Hexvane
            var page = openPage(fixture.adapter({ subDevice: sub }), [fixture.arrayData({})])
            var button = findChild(page, "createArrayButton")
            compare(button.visible, data.shown)
            compare(button.caption, data.caption)
            if (!data.shown)
                return
            mouseClick(button)
            compare(fixture.wizards.length, 1)
            compare(fixture.wizards[0].url, data.bivane ? "qrc:///qml/Wizards/ModifyArrayBivane/ModifyArrayWizardBivane.qml"
                                                        : "qrc:///qml/Wizards/CreateArray/CreateArrayWizard.qml")
        }

        function test_createButtonDoesNothingWithoutDevice() {
            FakeState.freeDiskCount = 3
            var page = openPage(null, [fixture.arrayData({})])
            mouseClick(findChild(page, "createArrayButton"))
            compare(fixture.wizards, [])
        }

        function test_twoBayLayout() {
            var page = openPage(fixture.adapter({ subDevice: EnumTypes.SubDevice_Kelvor_Cedar,
                                                  adapterLinkType: EnumTypes.AdapterLink_USB }),
                                [fixture.arrayData(allActions())])
            compare(findChild(page, "overviewTitle").text, "Array")
            compare(findChild(page, "overviewLegend").state, "mirrorOnly")
            verify(!findChild(page, "usbNote").visible, "two-bay devices reach every array over USB")
            var row = rowOf(page, 0)
            verify(!findChild(row, "actionArea").enabled)
            verify(!row.actionMenu.enabled)
            compare(findChild(row, "cells").opacity, 1)
            var info = findChild(row, "infoLink")
            verify(info.visible)
            mouseClick(info)
            compare(fixture.wizards.length, 1)
            compare(fixture.wizards[0].url, "qrc:///qml/Wizards/ArrayInfo/ArrayInfoWizard.qml")
            compare(fixture.wizards[0].props.modelIndex, 0)
        }

        function test_multiBayLayout() {
            var page = openPage(fixture.adapter({}), [fixture.arrayData({})])
            compare(findChild(page, "overviewTitle").text, "RAID ARRAYS")
            compare(findChild(page, "overviewLegend").state, "all")
            var row = rowOf(page, 0)
            verify(!findChild(row, "infoLink").visible)
            verify(findChild(row, "actionArea").enabled)
        }

        function test_usbNoteAndFading_data() {
            return [
                { tag: "USB on a PC", link: EnumTypes.AdapterLink_USB, os: "unknown", note: true, word: "PC",
                  opacities: [1, 0.4] },
                { tag: "USB on a Mac", link: EnumTypes.AdapterLink_USB, os: "osx", note: true, word: "Mac",
                  opacities: [1, 0.4] },
                { tag: "Thunderbolt", link: EnumTypes.AdapterLink_TB, os: "osx", note: false, word: "",
                  opacities: [1, 1] },
            ]
        }
        function test_usbNoteAndFading(data) {
            PlatformInfo.os = data.os
            var page = openPage(fixture.adapter({ adapterLinkType: data.link }),
                                [fixture.arrayData({ id: 0, supportMountViaUSBConnection: true }),
                                 fixture.arrayData({ id: 1, name: "Projects", supportMountViaUSBConnection: false })])
            var note = findChild(page, "usbNote")
            compare(note.visible, data.note)
            if (data.note)
                verify(findChild(page, "usbNoteText").text.indexOf("allows your " + data.word + " to access") > 0)
            compare([findChild(rowOf(page, 0), "cells").opacity, findChild(rowOf(page, 1), "cells").opacity],
                    data.opacities)
        }

        function test_capacityNote_data() {
            return [
                { tag: "JBOD of size 0", raid: EnumTypes.RAID_JBOD, size: 0, shown: true },
                { tag: "JBOD with a size", raid: EnumTypes.RAID_JBOD, size: 1000, shown: false },
                { tag: "RAID 5 of size 0", raid: EnumTypes.RAID_5, size: 0, shown: false },
            ]
        }
        function test_capacityNote(data) {
            PackageVDListModel.currentItem = { raid: data.raid, size: data.size }
            var page = openPage(fixture.adapter({}), [fixture.arrayData({})])
            compare(findChild(page, "capacityNote").visible, data.shown)
            if (!data.shown)
                return
            var link = findChild(page, "diskUtilityLink")
            compare(link.text, "Disk Utility")
            mouseClick(link)
            compare(FakeState.calls, ["launchExternalDiskManagementTool"])
        }

        function test_noCurrentArrayHidesCapacityNote() {
            var page = openPage(fixture.adapter({}), [fixture.arrayData({ raid: EnumTypes.RAID_JBOD })])
            verify(!findChild(page, "capacityNote").visible)
        }

        function test_menuEntries_data() {
            return [
                { tag: "nothing allowed", fields: {}, names: ["info"] },
                { tag: "rebuild without enough disks", fields: { supportRebuild: true, diskCountEnough: false },
                  names: ["info"] },
                { tag: "everything", fields: allActions(),
                  names: ["info", "upgrade", "addSpare", "rename", "delete", "diskCache", "arrayCache", "rebuild"] },
            ]
        }
        function test_menuEntries(data) {
            var page = openPage(fixture.adapter({}), [fixture.arrayData(data.fields)])
            var row = rowOf(page, 0)
            compare(row.menuEntryNames, data.names)
            mouseClick(findChild(row, "actionArea"))
            compare(row.actionMenu.count, data.names.length)
        }

        function test_menuActionsOpenTheirWizards_data() {
            var manage = "qrc:///qml/Wizards/ManageArray/ManageArrayWizard.qml"
            return [
                { tag: "info", url: "qrc:///qml/Wizards/ArrayInfo/ArrayInfoWizard.qml", initPage: undefined },
                { tag: "upgrade", url: manage, initPage: "qrc:///qml/Wizards/ManageArray/MigratePackageVDPhase.qml" },
                { tag: "addSpare", url: manage, initPage: "qrc:///qml/Wizards/ManageArray/AddSparePhase.qml" },
                { tag: "delete", url: manage, initPage: "qrc:///qml/Wizards/ManageArray/DeleteArray.qml" },
            ]
        }
        function test_menuActionsOpenTheirWizards(data) {
            var page = openPage(fixture.adapter({}), [fixture.arrayData({}), fixture.arrayData(
                                    (function () { var d = allActions(); d.id = 4; d.name = "Projects"; return d })())])
            var row = rowOf(page, 1)
            mouseClick(menuEntry(row, data.tag))
            verify(!row.actionMenu.dropDown.showing, "the menu closes")
            compare(fixture.wizards.length, 1)
            compare(fixture.wizards[0].url, data.url)
            compare(fixture.wizards[0].props.modelIndex, 1)
            compare(fixture.wizards[0].props.initPage, data.initPage)
        }

        function test_renameRefusesDuplicateAndSendsNothing() {
            var page = openPage(fixture.adapter({}), [
                fixture.arrayData({ id: 0, name: "Media", supportName: true, pdCache: EnumTypes.PDCache_Enable }),
                fixture.arrayData({ id: 1, name: "Projects" })])
            var row = rowOf(page, 0)
            mouseClick(menuEntry(row, "rename"))
            compare(fixture.wizards.length, 1)
            var wizard = fixture.wizards[0]
            compare(wizard.url, "qrc:///qml/Wizards/RenameArray/RenameArrayWizard.qml")
            compare(wizard.props.arrayName, "Media")

            compare(wizard.props.callback("Projects"), false)
            compare(App.sent, [])
            compare(FakeState.calls, [])

            compare(wizard.props.callback("Archive"), true)
            compare(App.sent.length, 1)
            compare(App.sent[0].kind, "PackageVDConfig")
            compare(App.sent[0].packageVDID, 0)
            compare(App.sent[0].name, "Archive")
            compare(App.sent[0].pdCache, EnumTypes.PDCache_Enable, "the other settings go out as they are")
            verify(FakeState.calls.indexOf("extendItem 0") >= 0, "a rename refreshes its row")
        }

        function test_cacheSwitch_data() {
            return [
                { tag: "disk cache refused", entry: "diskCache", answer: 1, field: "pdCache",
                  value: EnumTypes.PDCache_Enable, calls: ["execCommand PackageVDConfig"] },
                { tag: "array cache taken", entry: "arrayCache", answer: 0, field: "vdCache",
                  value: EnumTypes.VDCache_Performance,
                  calls: ["execCommand PackageVDConfig", "fetchAllEvents", "extendItem 0"] },
            ]
        }
        function test_cacheSwitch(data) {
            App.answer = data.answer
            var page = openPage(fixture.adapter({}), [fixture.arrayData(allActions())])
            var row = rowOf(page, 0)
            var entry = menuEntry(row, data.entry)
            var toggle = findChild(entry, "entrySwitch")
            verify(!toggle.checked)
            mouseClick(toggle)
            compare(App.sent.length, 1)
            compare(App.sent[0][data.field], data.value)
            compare(FakeState.calls, data.calls)
            verify(!toggle.checked, "the switch shows the device's value until the row is read again")
            // The row read again carries the device's new value.
            PackageVDListModel.setProperty(0, data.field, data.value)
            verify(toggle.checked)
        }

        function test_rebuild_data() {
            return [
                { tag: "events explain it", events: true, calls: ["execCommand RebuildPackageVD", "fetchAllEvents"] },
                { tag: "no events", events: false,
                  calls: ["execCommand RebuildPackageVD", "fetchAllEvents", "App.fetchAll"] },
            ]
        }
        function test_rebuild(data) {
            NotificationReceiver.fetchResult = data.events
            var page = openPage(fixture.adapter({}), [fixture.arrayData(
                                    (function () { var d = allActions(); d.id = 3; return d })())])
            mouseClick(menuEntry(rowOf(page, 0), "rebuild"))
            compare(App.sent.length, 1)
            compare(App.sent[0].packageVDID, 3)
            compare(App.sent[0].disks, [7])
            compare(FakeState.calls, data.calls)
        }

        function test_status_data() {
            return [
                { tag: "supports initialisation", fields: { supportInitialization: true,
                                                            vdConsistentStatusDescription: "Degraded" },
                  text: "OK", colour: "#222222", link: true },
                { tag: "unprotected but OK", fields: { isNoProtection: true, vdConsistentStatusDescription: "OK" },
                  text: "OK", colour: "#222222", link: false },
                { tag: "unprotected and degraded", fields: { isNoProtection: true,
                                                             vdConsistentStatusDescription: "Degraded" },
                  text: "Degraded", colour: "#e69138", link: false },
                { tag: "rebuilding and broken", fields: { vdBGA: EnumTypes.VDBGA_Rebuild, isBroken: true,
                                                          vdConsistentStatusDescription: "Rebuilding" },
                  text: "Rebuilding", colour: "#222222", link: false },
                { tag: "broken", fields: { isBroken: true, vdConsistentStatusDescription: "Offline" },
                  text: "Offline", colour: "#ee4444", link: false },
            ]
        }
        function test_status(data) {
            var page = openPage(fixture.adapter({}), [fixture.arrayData(data.fields)])
            var row = rowOf(page, 0)
            var status = findChild(row, "statusText")
            compare(status.text, data.text)
            compare(String(status.color), data.colour)
            var link = findChild(row, "notInitializedLink")
            compare(link.visible, data.link)
            if (!data.link)
                return
            mouseClick(link)
            compare(fixture.wizards[0].url, "qrc:///qml/Wizards/ArrayMaintenance/InitializeArraySingleWizard.qml")
            compare(fixture.wizards[0].props.modelIndex, 0)
        }

        // The RAID column names the level as the array's record describes it, an undefined one
        // included, and the distribution bar keeps its column whatever the level.
        function test_raidColumn_data() {
            return [
                { tag: "RAID 5", raid: EnumTypes.RAID_5, text: "RAID 5" },
                { tag: "level not known", raid: EnumTypes.RAID_Undefined, text: "Undefined" },
            ]
        }
        function test_raidColumn(data) {
            var page = openPage(fixture.adapter({}), [fixture.arrayData({ raid: data.raid, raidDescription: data.text,
                                                                        raidLevelDescription: "Not known yet" })])
            var row = rowOf(page, 0)
            var raid = findChild(row, "raidText")
            compare(raid.text, data.text)
            compare(raid.width, page.columnWidths[2])
            var bar = findChild(row, "distributionBar")
            verify(bar.visible)
            compare(bar.width, page.columnWidths[3] - 20)
            compare(bar.raid, data.raid)
        }

        // A long status stays on one line, cut with an ellipsis before the row's menu; a running
        // job's percentage is part of the text.
        function test_longStatusIsCutOnOneLine() {
            var text = "Consistency check and fix in progress, please wait until it ends (45%)"
            var page = openPage(fixture.adapter({}), [fixture.arrayData({ vdBGA: EnumTypes.VDBGA_CheckAndFix,
                                                                        bgaPercentage: 45,
                                                                        vdConsistentStatusDescription: text })])
            var row = rowOf(page, 0)
            var status = findChild(row, "statusText")
            compare(status.text, text)
            compare(status.lineCount, 1)
            verify(status.truncated, "cut with an ellipsis")
            compare(findChild(row, "statusPercentage"), null)
            verify(status.mapToItem(row, status.width, 0).x <= findChild(row, "actionArea").mapToItem(row, 0, 0).x)
        }

        // A RAID change sent to the device does not hold the button back.
        function test_createButtonStaysUsableAfterARaidChange() {
            var device = fixture.adapter({ subDevice: EnumTypes.SubDevice_Kelvor_Alder })
            fixture.raidChangeSentTo = device.serial
            var page = openPage(device, [fixture.arrayData({})])
            var button = findChild(page, "createArrayButton")
            verify(button.visible && button.enabled)
            compare(findChild(page, "raidChangeBusy"), null)
            mouseClick(button)
            compare(fixture.wizards.length, 1)
        }

        // Anything running under the item: a timer left by a click would act on its own later.
        function runningTimers(item) {
            var found = []
            for (var i = 0; i < item.children.length; ++i)
                found = found.concat(runningTimers(item.children[i]))
            var resources = item.resources || []
            for (var j = 0; j < resources.length; ++j) {
                if (resources[j].running === true && resources[j].interval !== undefined)
                    found.push(resources[j])
            }
            return found
        }

        // Only a double click opens the array's page; one click on its name leaves nothing that
        // would open it later.
        function test_oneClickOnTheNameOpensNothing() {
            var page = openPage(fixture.adapter({}), [fixture.arrayData({ id: 0 })])
            var name = findChild(rowOf(page, 0), "nameLink")
            mouseClick(name)
            wait(0)
            compare(FakeState.calls, [])
            compare(runningTimers(rowOf(page, 0)).length, 0)
            mouseDoubleClickSequence(name)
            compare(FakeState.calls, ["openPageArray 0"])
        }

        function test_rowsFollowTheListAndOpenTheirPage() {
            var page = openPage(fixture.adapter({}), [fixture.arrayData({ id: 0 })])
            PackageVDListModel.append(fixture.arrayData({ id: 1, name: "<b>Projects</b>" }))
            var row = rowOf(page, 1)
            var name = findChild(row, "nameLink")
            compare(name.text, "<b>Projects</b>")
            verify(name.contentWidth > 80, "markup in a name is shown as text")
            mouseDoubleClickSequence(row, row.width / 2, row.height / 2)
            compare(FakeState.calls, ["openPageArray 1"])
            PackageVDListModel.remove(0)
            tryCompare(findChild(page, "arrayRowRepeater"), "count", 1)
        }
    }
}

import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10

PageHarness {
    id: root

    ArrayFixtures { id: fixtures }

    TestCase {
        id: testCase
        name: "ArrayPage"
        when: windowShown

        // The page window goes with the file: a window still drawing pictures at the end of the
        // program keeps them alive.
        function cleanupTestCase() {
            root.closeWindow()
            tryVerify(function () { return root.pageWindowGone }, 1000)
        }

        function init() {
            root.reset()
            AdapterListModel.currentItem = fixtures.adapter.createObject(root)
        }

        // Two arrays; the page is opened for `row` with `props` put on that array first.
        function openPage(row, props) {
            var media = fixtures.array.createObject(root)
            var projects = fixtures.array.createObject(root, { id: 1, name: "Projects", raid: EnumTypes.RAID_1,
                                                               disks: [4, 5], raidDescription: "RAID 1" })
            var arrays = [media, projects]
            for (var key in props || {})
                arrays[row][key] = props[key]
            PackageVDListModel.rows = arrays
            var page = root.load("qrc:/qml/PageArray.qml", { modelIndex: row })
            verify(page !== null, "the array page loads")
            return page
        }

        function test_openingMakesTheRowCurrent() {
            var page = openPage(1)
            compare(PackageVDListModel.extendCalls, [1])
            compare(page.nameField.text, "Projects")
            verify(!page.nameField.locked)
            PackageVDListModel.currentItem.supportName = false
            verify(page.nameField.locked, "an array without name support cannot be renamed")
        }

        function test_rename_data() {
            return [
                { tag: "own name sends nothing", text: "Media", outcome: "unchanged", sent: false, notice: "" },
                { tag: "another array's name opens the notice", text: "Projects", outcome: "duplicate", sent: false,
                  notice: "qrc:///qml/Wizards/Warnings/UnableToRenameToExistingName.qml" },
                { tag: "a new name is sent", text: "Backups <2>", outcome: "sent", sent: true, notice: "" }
            ]
        }
        function test_rename(data) {
            var page = openPage(0)
            compare(page.commitName(data.text), data.outcome)
            compare(App.commands.length, data.sent ? 1 : 0)
            compare(root.lastWizardUrl(), data.notice)
            compare(LogUI.warnings.indexOf("PageArray packageVDNameTextEdit: non unique text") !== -1,
                    data.outcome === "duplicate")
            compare(page.nameField.text, "Media", "the field shows the array's name")
            if (!data.sent)
                return
            var command = App.commands[0]
            compare(command.packageVDID, 0)
            compare(command.name, data.text)
            compare(command.vdCache, EnumTypes.VDCache_Protection)
            compare(command.pdCache, EnumTypes.PDCache_Enable)
            // A rename brings no event: the row is read again on success.
            command.success()
            compare(PackageVDListModel.extendCalls, [0, 0])
            command.finished()
            PackageVDListModel.currentItem.name = data.text
            compare(page.nameField.text, data.text, "the field follows the array again")
        }

        function test_nameRule_data() {
            return [
                { tag: "letters, digits and blanks", text: "Array 01", ok: true },
                { tag: "fifteen characters", text: "ABCDEFGHIJKLMNO", ok: true },
                { tag: "sixteen characters", text: "ABCDEFGHIJKLMNOP", ok: false },
                { tag: "markup characters and quotes", text: "<b>\"x\"</b> 'y'", ok: true },
                { tag: "every punctuation mark allowed", text: "!@#$%^&*\\|<>)(", ok: true },
                { tag: "more punctuation", text: ";:\"',./?+=_-[]{", ok: true },
                { tag: "the last ones", text: "}~`", ok: true },
                { tag: "empty", text: "", ok: false },
                { tag: "a letter outside a-z", text: "Café", ok: false }
            ]
        }
        function test_nameRule(data) {
            var page = openPage(0)
            compare(page.nameField.isAcceptable(data.text), data.ok)
        }

        function test_emptiedNameRevertsAndShowsRed() {
            var page = openPage(0)
            root.pageWindow.requestActivate()
            tryVerify(function () { return root.pageWindow.active }, 1000, "the page's window takes the keys")
            page.nameField.startEditing()
            verify(page.nameField.input.activeFocus)
            page.nameField.input.text = ""
            page.nameField.confirm()
            compare(App.commands.length, 0)
            compare(page.nameField.text, "Media")
            verify(page.nameRejected)
            verify(page.nameField.input.redHighlight)
        }

        function test_maintenanceTab_data() {
            return [
                { tag: "multi-bay RAID 5", subDevice: EnumTypes.SubDevice_Kelvor_Hexvane, raid: EnumTypes.RAID_5, enabled: true },
                { tag: "multi-bay RAID 0", subDevice: EnumTypes.SubDevice_Kelvor_Octvane, raid: EnumTypes.RAID_0, enabled: false },
                { tag: "two-bay RAID 1", subDevice: EnumTypes.SubDevice_Kelvor_Alder, raid: EnumTypes.RAID_1, enabled: false },
                { tag: "unknown model", subDevice: EnumTypes.SubDevice_Undefined, raid: EnumTypes.RAID_5, enabled: false }
            ]
        }
        function test_maintenanceTab(data) {
            AdapterListModel.currentItem.subDevice = data.subDevice
            var page = openPage(0, { raid: data.raid })
            compare(page.maintenanceTabEnabled, data.enabled)
            compare(page.tabs.getTab(1).enabled, data.enabled)
        }
    }
}

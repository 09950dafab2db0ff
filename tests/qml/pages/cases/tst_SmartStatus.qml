import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10

PageHarness {
    id: root

    ArrayFixtures { id: fixtures }

    TestCase {
        name: "SmartStatus"
        when: windowShown

        // The page window goes with the file: a window still drawing pictures at the end of the
        // program keeps them alive.
        function cleanupTestCase() {
            root.closeWindow()
            tryVerify(function () { return root.pageWindowGone }, 1000)
        }

        function init() {
            root.reset()
            var disks = []
            for (var i = 0; i < 3; ++i)
                disks.push(fixtures.disk.createObject(root, { id: i, serial: "SN" + i }))
            PDListModel.rows = disks
            PDListModel.currentItem = disks[0]
            FakeRows.setRows("PDSMARTListProxyModel", [
                { smartStatusFlag: 0, smartID: 5, smartAttributeName: "Reallocated Sectors Count", smartCurrentValue: 100,
                  smartWorstValue: 100, smartThresholdValue: 36, smartRAWValue0: 0, smartRAWValue1: 0 },
                { smartStatusFlag: 5, smartID: 197, smartAttributeName: "Current Pending Sector", smartCurrentValue: 90,
                  smartWorstValue: 88, smartThresholdValue: 95, smartRAWValue0: 12, smartRAWValue1: 0 }
            ])
        }
        function open(modelIndex) {
            root.popupLoader.showPopup("qrc:///qml/SmartStatusInfo.qml", { modelIndex: modelIndex })
            var popup = root.popupLoader.item
            verify(popup !== null, "the SMART popup loads")
            return popup
        }

        function test_showsTheRowsDisk() {
            var popup = open(2)
            compare(PDListModel.extendCalls, [2])
            compare(popup.smartModel.smartSource, PDListModel.rows[2])
            compare(findChild(popup, "smartTitle").text, "SMART status - Drive [2]")
            compare(popup.rows.count, 2)
            verify(!popup.thresholdsNote.visible, "rows need no word on them")
            compare(popup.statusText(0), "OK")
            compare(popup.statusText(5), "Failed")
            tryVerify(function () { return popup.rows.itemAtIndex(1) !== null }, 1000, "the list lays out its rows")
            var failed = popup.rows.itemAtIndex(1)
            compare(failed.cells, ["Failed", "197", "Current Pending Sector", "90", "88", "95", "12", "0"])
        }

        // A disk past its thresholds answers with no attribute: its empty table says so in red. An
        // empty table of a disk within its thresholds says nothing.
        function test_anEmptyTableOfADiskPastItsThresholdsSaysSo_data() {
            return [
                { tag: "no attributes", exceeded: false },
                { tag: "past its thresholds", exceeded: true }
            ]
        }
        function test_anEmptyTableOfADiskPastItsThresholdsSaysSo(data) {
            FakeRows.setRows("PDSMARTListProxyModel", [])
            PDListModel.rows[2].smartThresholdsExceeded = data.exceeded
            var popup = open(2)
            compare(popup.rows.count, 0)
            compare(popup.thresholdsNote.visible, data.exceeded)
            compare(popup.thresholdsNote.text, "SMART was over the threshold on disk " + popup.disk.id + ".",
                    "the device's own event text")
            verify(Qt.colorEqual(popup.thresholdsNote.color, "#ee4444"), "a warning is red")
        }

        // The eight columns take fixed shares of the table's width, titles and cells alike.
        function test_columnsTakeTheirShareOfTheWidth() {
            var popup = open(2)
            var shares = [0.10, 0.07, 0.24, 0.10, 0.10, 0.10, 0.145, 0.145]
            var titles = ["STATUS", "ID", "ATTRIBUTE", "VALUE", "WORST", "THRESHOLD", "RAW VALUE 0", "RAW VALUE 1"]
            verify(popup.rows.width > 0)
            compare(popup.headerRow.height, 30)
            tryVerify(function () { return popup.rows.itemAtIndex(0) !== null }, 1000, "the list lays out its rows")
            var texts = function (row) {
                var found = []
                for (var i = 0; i < row.children.length; ++i) {
                    if (row.children[i].text !== undefined)
                        found.push(row.children[i])
                }
                return found
            }
            var cells = texts(popup.rows.itemAtIndex(0).children[1])
            var headers = texts(popup.headerRow)
            compare(cells.length, 8)
            compare(headers.length, 8)
            for (var c = 0; c < shares.length; ++c) {
                var title = headers[c]
                compare(title.text, titles[c])
                fuzzyCompare(title.width, popup.rows.width * shares[c], 0.01)
                fuzzyCompare(cells[c].width, popup.rows.width * shares[c], 0.01)
            }
            compare(popup.rows.itemAtIndex(0).height, 46)
        }

        function test_closesWhenTheDiskGoes() {
            open(2)
            // A refresh that brings the same disk again keeps it open.
            PDListModel.currentItem = fixtures.disk.createObject(root, { id: 2, serial: "SN2" })
            verify(root.popupLoader.item !== null)
            PDListModel.currentItem = PDListModel.rows[0]
            compare(root.popupLoader.item, null, "another current disk closes it")

            open(1)
            PDListModel.currentItem = null
            compare(root.popupLoader.item, null, "a vanished disk closes it")
        }

        function test_withoutRowItStays() {
            open(-1)
            compare(PDListModel.extendCalls, [])
            PDListModel.currentItem = PDListModel.rows[1]
            verify(root.popupLoader.item !== null)
        }
    }
}

import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import "qrc:/qml/Controls"

Item {
    id: root
    width: 700
    height: 500

    ListModel {
        id: levels
        ListElement { label: "RAID 0"; type: 0; description: "Minimum 2 hard drives."; availableSize: 3000; mirrorSize: 0; paritySize: 0; enabled: true }
        ListElement { label: "RAID 1"; type: 1; description: "2 hard drives required."; availableSize: 0; mirrorSize: 0; paritySize: 0; enabled: false }
        ListElement { label: "RAID 5"; type: 5; description: "Minimum 3 hard drives."; availableSize: 2000; mirrorSize: 0; paritySize: 1000; enabled: true }
    }
    ListModel {
        id: withoutEnabledRole
        ListElement { label: "RAID 10"; type: 16; description: ""; availableSize: 2000; mirrorSize: 2000; paritySize: 0 }
    }

    Component {
        id: selectorComponent
        RAIDSelector { width: 600 }
    }
    Component {
        id: selectorV2Component
        RAIDSelectorV2 { width: 600 }
    }
    Component {
        id: sampleComponent
        SampleDiskArrayView {}
    }
    ListModel {
        id: sampleDisks
        ListElement { diskID: "1"; diskSize: "4 TB" }
        ListElement { diskID: "3"; diskSize: "4 TB" }
        ListElement { diskID: "5"; diskSize: "4 TB" }
    }

    QtObject { id: raid0; property string label: "RAID 0"; property int type: 0; property string description: "x"
               property real availableSize: 2000; property real mirrorSize: 0; property real paritySize: 0
               property bool enabled: true }
    QtObject { id: jbod; property string label: "JBOD"; property int type: 255; property string description: ""
               property real availableSize: 2000; property real mirrorSize: 0; property real paritySize: 0
               property bool enabled: true; property var diskList: [1, 2]; property var capacityList: [1200, 800] }
    QtObject { id: refused; property string label: "RAID 1"; property int type: 1; property string description: ""
               property real availableSize: 1000; property real mirrorSize: 1000; property real paritySize: 0
               property bool enabled: false }

    TestCase {
        name: "RAIDSelector"
        when: windowShown

        function test_selectionCopiesTheRowBeforeAnnouncingIt() {
            var selector = createTemporaryObject(selectorComponent, root, { model: levels })
            var seen = []
            selector.itemSelected.connect(function (index) {
                seen.push({ index: index, currentIndex: selector.currentIndex, text: selector.currentText,
                            available: selector.currentAvailableSize, parity: selector.currentParitySize })
            })
            mouseClick(findChild(selector, "raidButton2"))
            compare(seen.length, 1)
            compare(seen[0], { index: 2, currentIndex: 2, text: "RAID 5", available: 2000, parity: 1000 })
            compare(selector.current, findChild(selector, "raidButton2"))

            // Set from outside (a wizard's reset) the selector follows and announces the same way.
            selector.currentIndex = 0
            compare(seen.length, 2)
            compare(seen[1], { index: 0, currentIndex: 0, text: "RAID 0", available: 3000, parity: 0 })
            verify(!findChild(selector, "raidButton2").checked)

            selector.currentIndex = -1
            compare(selector.current, null)
            compare(seen.length, 2, "clearing the choice announces nothing")
        }

        function test_disabledRowIsDimmedAndKeepsItsBarWithoutSizes() {
            var selector = createTemporaryObject(selectorComponent, root, { model: levels, usePDSizes: true })
            var spy = signalSpy.createObject(selector, { target: selector, signalName: "itemSelected" })
            verify(!findChild(selector, "raidButton1").enabled)
            compare(findChild(selector, "raidButton1").opacity, 0.4)
            mouseClick(findChild(selector, "raidButton1"))
            compare(spy.count, 0)
            compare(selector.currentIndex, -1)
            compare(findChild(selector, "levelBar1").showPDSizes, false)
            compare(findChild(selector, "levelBar1").opacity, 0.5)
            compare(findChild(selector, "levelBar2").showPDSizes, true)
            compare(findChild(selector, "levelBar2").vdDistributionBackup, 1000, "backup is mirror plus parity")
        }

        function test_rowWithoutEnabledRoleIsEnabled() {
            var selector = createTemporaryObject(selectorComponent, root, { model: withoutEnabledRole })
            verify(findChild(selector, "raidButton0").enabled)
            compare(findChild(selector, "levelBar0").vdDistributionBackup, 2000)
            compare(findChild(selector, "levelBar0").raid, EnumTypes.RAID_10)
        }

        function test_rebuiltModelKeepsTheCheckedRow() {
            var selector = createTemporaryObject(selectorComponent, root, { model: levels, currentIndex: 2 })
            verify(findChild(selector, "raidButton2").checked)
            compare(selector.currentText, "RAID 5")
        }
    }

    TestCase {
        name: "RAIDSelectorV2"
        when: windowShown

        function test_checkingOnlyAnnouncesTheIndex() {
            var selector = createTemporaryObject(selectorV2Component, root, { model: [raid0, refused, jbod] })
            var spy = signalSpy.createObject(selector, { target: selector, signalName: "itemSelected" })
            mouseClick(findChild(selector, "raidButton2"))
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 2)
            compare(selector.currentIndex, 2)
            mouseClick(findChild(selector, "raidButton1"))
            compare(spy.count, 1, "a refused layout cannot be chosen")
            selector.currentIndex = -1
            verify(!findChild(selector, "raidButton2").checked)
        }

        function test_jbodShowsOneBarPerDisk() {
            var selector = createTemporaryObject(selectorV2Component, root, { model: [raid0, refused, jbod] })
            var cell = findChild(selector, "levelCell2")
            compare(cell.diskLines.count, 2)
            compare(cell.diskLines.itemAt(0).caption, "Disk 1")
            compare(cell.diskLines.itemAt(1).caption, "Disk 2")
            compare(cell.diskLines.itemAt(0).bar.vdDistributionAvailable, 1200)
            compare(cell.diskLines.itemAt(1).bar.vdDistributionAvailable, 800)
            compare(findChild(selector, "levelCell0").diskLines.count, 0, "other levels draw one bar")
            compare(findChild(selector, "levelCell1").opacity, 0.5)
            compare(findChild(selector, "raidButton1").opacity, 0.4)
        }
    }

    TestCase {
        name: "SampleDiskArrayView"
        when: windowShown

        function test_disksJoinedByPlusSigns() {
            var view = createTemporaryObject(sampleComponent, root, { diskViewModel: sampleDisks })
            var tiles = findAll(view, function (item) { return item.hasOwnProperty("intercative") })
            compare(tiles.length, 3)
            for (var i = 0; i < tiles.length; ++i) {
                compare(tiles[i].intercative, false)
                compare(tiles[i].enabled, false)
            }
            compare(tiles.map(function (t) { return t.diskID }), ["1", "3", "5"])
            var plus = findAll(view, function (item) { return item.text === "+" && item.visible })
            compare(plus.length, 2)
        }

        function findAll(item, accept) {
            var out = []
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (accept(child))
                    out.push(child)
                out = out.concat(findAll(child, accept))
            }
            return out
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}

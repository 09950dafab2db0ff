import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import "qrc:/qml/Styles"
import "qrc:/qml/Controls"

Item {
    id: root
    width: 800
    height: 600

    Component {
        id: mapComponent
        DeviceMap {}
    }

    TestCase {
        name: "DeviceMap"
        when: windowShown

        function useDevice(subDevice) {
            AdapterListModel.currentItem = subDevice === undefined ? null : { subDevice: subDevice, maxPD: 8 }
        }
        function cleanup() {
            AdapterListModel.currentItem = null
        }
        function bay(map, id) {
            return findChild(map, "bay" + id)
        }

        function test_octvaneLaysOutTwoLinesOfFourNumberedBays() {
            useDevice(EnumTypes.SubDevice_Kelvor_Octvane)
            var map = createTemporaryObject(mapComponent, root, { maxPDForDevice: 8 })
            compare(map.state, "Octvane")
            compare(map.width, 240)
            compare(map.height, 172)
            tryVerify(function () { return bay(map, 8) !== null })
            compare(bay(map, 1).width, 54)
            tryVerify(function () { return bay(map, 5).y > bay(map, 4).y }, 1000, "bay 5 opens the second line")
            compare(bay(map, 4).y, bay(map, 1).y, "bays 1 to 4 share the first line")
            compare(bay(map, 5).x, bay(map, 1).x)
            for (var id = 1; id <= 8; ++id)
                verify(findChild(bay(map, id), "number").visible, "every Octvane bay shows its number")
            compare(bay(map, 8).mapToItem(map, bay(map, 8).width, bay(map, 8).height).x, 240 - 9,
                    "the slots fill the bay area exactly")
        }

        function test_drawingStaysWholeInALargerMap() {
            // A page that gives the map the general 300 x 200 gets the model's drawing centred.
            useDevice(EnumTypes.SubDevice_Kelvor_Octvane)
            var map = createTemporaryObject(mapComponent, root, { maxPDForDevice: 8, width: 300, height: 200 })
            var picture = findChild(map, "picture")
            compare(picture.width, 240)
            compare(picture.mapToItem(map, 0, 0).x, 30)
            tryVerify(function () { return bay(map, 1) !== null })
            compare(bay(map, 1).mapToItem(picture, 0, 0).x, 9, "the slots stay on the picture's bays")
            compare(bay(map, 1).mapToItem(picture, 0, 0).y, 5)
        }

        function test_layoutsPerModel_data() {
            return [
                { tag: "Pentvane", state: "Pentvane", device: EnumTypes.SubDevice_Kelvor_Pentvane, size: [134, 168], bays: 5,
                  slot: [22, 90], picture: "map_Pentvane.png" },
                { tag: "Hexvane", state: "Hexvane", device: EnumTypes.SubDevice_Kelvor_Hexvane, size: [124, 164], bays: 6,
                  slot: [90, 24], picture: "map_Spruce.png" },
                { tag: "Dodvane", state: "Dodvane", device: EnumTypes.SubDevice_Kelvor_Dodvane, size: [74, 200], bays: 12,
                  slot: [50, 15], picture: "map_Sequoia.png" },
                { tag: "Alder", state: "Alder", device: EnumTypes.SubDevice_Kelvor_Alder, size: [164, 109], bays: 2,
                  slot: [160, 40], picture: "map_Alder.png" },
                { tag: "Birch", state: "Birch", device: EnumTypes.SubDevice_Kelvor_Birch, size: [164, 121],
                  bays: 2, slot: [160, 46], picture: "map_Bivane_RAID.png" },
                { tag: "Cedar", state: "Cedar", device: EnumTypes.SubDevice_Kelvor_Cedar, size: [164, 121],
                  bays: 2, slot: [160, 46], picture: "map_Bivane_RAID.png" },
                { tag: "CedarDCv2", state: "CedarDCv2", device: EnumTypes.SubDevice_Kelvor_CedarDCv2, size: [164, 121],
                  bays: 2, slot: [160, 46], picture: "map_Bivane_RAID.png" },
                { tag: "CedarDCv2PID0x1101", state: "CedarDCv2PID0x1101",
                  device: EnumTypes.SubDevice_Kelvor_CedarDCv2PID0x1101, size: [164, 121], bays: 2, slot: [160, 46],
                  picture: "map_Bivane_RAID.png" },
                { tag: "no device", state: "prototype", device: undefined, size: [300, 200], bays: 4, slot: null, picture: "" },
                { tag: "model without a layout", state: "prototype", device: EnumTypes.SubDevice_Kelvor_Rowan, size: [300, 200], bays: 4,
                  slot: null, picture: "" }
            ]
        }
        function test_layoutsPerModel(data) {
            useDevice(data.device)
            var map = createTemporaryObject(mapComponent, root, { maxPDForDevice: data.bays, highlightedDiskID: 2 })
            compare(map.state, data.state)
            compare(map.width, data.size[0])
            compare(map.height, data.size[1])
            var picture = findChild(map, "picture")
            if (data.picture) {
                verify(String(picture.source).indexOf(data.picture) >= 0, picture.source)
                tryCompare(picture, "status", Image.Ready)
            } else {
                verify(!picture.visible)
            }
            if (data.slot) {
                tryVerify(function () { return bay(map, data.bays) !== null })
                compare(bay(map, 1).width, data.slot[0])
                compare(bay(map, 1).height, data.slot[1])
                var number = findChild(bay(map, 2), "number")
                verify(number.visible, "the highlighted bay shows its number")
                compare(number.font.pixelSize, 24)
                verify(number.font.bold)
                verify(Qt.colorEqual(number.color, AppStyle.white))
                verify(!findChild(bay(map, 1), "number").visible, "other bays do not")
            } else {
                compare(bay(map, 1), null, "nothing is drawn")
            }
        }

        function test_twoBayPictureFollowsHighlight_data() {
            return [
                { tag: "Hazel disk 1", device: EnumTypes.SubDevice_Kelvor_Hazel, highlighted: 1, picture: "map_HazelDisk1.svg" },
                { tag: "Hazel disk 2", device: EnumTypes.SubDevice_Kelvor_Hazel, highlighted: 2, picture: "map_HazelDisk2.svg" },
                { tag: "Hazel bay 3", device: EnumTypes.SubDevice_Kelvor_Hazel, highlighted: 3, picture: "map_HazelGeneral.svg" },
                { tag: "Hazel none", device: EnumTypes.SubDevice_Kelvor_Hazel, highlighted: -1, picture: "map_HazelGeneral.svg" },
                { tag: "Juniper disk 2", device: EnumTypes.SubDevice_Kelvor_Juniper, highlighted: 2, picture: "map_JuniperDisk2.svg" }
            ]
        }
        function test_twoBayPictureFollowsHighlight(data) {
            useDevice(data.device)
            var map = createTemporaryObject(mapComponent, root, { maxPDForDevice: 2, highlightedDiskID: data.highlighted })
            compare(map.width, 200)
            compare(map.height, 142)
            var picture = findChild(map, "picture")
            verify(String(picture.source).indexOf(data.picture) >= 0, picture.source)
            tryCompare(picture, "status", Image.Ready)
            compare(bay(map, 1), null, "no slots: the picture shows the highlight")
        }

        function test_slotFillAndDots() {
            useDevice(EnumTypes.SubDevice_Kelvor_Pentvane)
            // Bay 2 is in the array and a dedicated spare, as during a migration.
            var map = createTemporaryObject(mapComponent, root, {
                maxPDForDevice: 5, existedDisks: [1, 2], additionalDisks: [5], dedicatedSpareDisks: [2, 3],
                globalSpareDisks: [4], highlightedDiskID: 1 })
            tryVerify(function () { return bay(map, 5) !== null })
            verify(Qt.colorEqual(bay(map, 1).color, AppStyle.blueRegular), "highlighted")
            verify(Qt.colorEqual(bay(map, 2).color, "transparent"), "in the array wins over the spare")
            verify(findChild(bay(map, 2), "dot").visible)
            verify(Qt.colorEqual(bay(map, 3).color, AppStyle.greyRegular), "dedicated spare")
            verify(!findChild(bay(map, 3), "dot").visible, "spares carry no dot")
            verify(Qt.colorEqual(bay(map, 4).color, AppStyle.black), "global spare")
            verify(Qt.colorEqual(bay(map, 5).color, "transparent"), "a target disk of the migration")
            verify(findChild(bay(map, 5), "dot").visible)
            verify(Qt.colorEqual(findChild(bay(map, 1), "dot").color, AppStyle.white))
            compare(findChild(bay(map, 1), "dot").border.width, 1)
            verify(Qt.colorEqual(findChild(bay(map, 2), "dot").color, AppStyle.greyRegular))
            compare(findChild(bay(map, 2), "dot").border.width, 0)
        }

        function test_brokenArrayDotsAreRedWhileHighlightStaysBlue() {
            useDevice(EnumTypes.SubDevice_Kelvor_Octvane)
            var map = createTemporaryObject(mapComponent, root, {
                maxPDForDevice: 8, existedDisks: [1, 2, 3], highlightedDiskID: 2, raidBroken: true, noProtection: true })
            tryVerify(function () { return bay(map, 3) !== null })
            for (var id = 1; id <= 3; ++id)
                verify(Qt.colorEqual(findChild(bay(map, id), "dot").color, AppStyle.redHighlightError), "dot " + id)
            verify(Qt.colorEqual(bay(map, 2).color, AppStyle.blueRegular))
            map.raidBroken = false
            verify(Qt.colorEqual(findChild(bay(map, 1), "dot").color, AppStyle.yellowRegularBright))
        }

        function test_baysRebuildOnListChangeOnly() {
            useDevice(EnumTypes.SubDevice_Kelvor_Octvane)
            var map = createTemporaryObject(mapComponent, root, { maxPDForDevice: 0 })
            compare(map.bays.length, 0, "no bays: the picture alone")
            map.maxPDForDevice = 8
            compare(map.bays.length, 0, "the bay count takes effect at the next rebuild")
            map.existedDisks = [7]
            compare(map.bays.length, 8)
            verify(map.bays[6].isInArray)
            verify(!map.bays[0].isInArray)
        }
    }
}

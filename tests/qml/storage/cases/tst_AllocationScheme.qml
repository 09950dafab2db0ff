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
        id: barComponent
        RAIDAllocationScheme {
            width: 220
            height: 20
        }
    }
    Component {
        id: legendComponent
        RAIDLegendArea {
            width: 400
        }
    }

    TestCase {
        name: "AllocationScheme"
        when: windowShown

        readonly property real tb: 1e12

        function makeBar(props) {
            return createTemporaryObject(barComponent, root, props)
        }
        function segments(bar) {
            return { available: findChild(bar, "availableSegment"), backup: findChild(bar, "backupSegment"),
                     left: findChild(bar, "leftEnd"), right: findChild(bar, "rightEnd") }
        }

        // Inner width is 220 less a 10 px radius at each end: 200.
        function test_segmentsFollowSizesOrLevelProportions_data() {
            return [
                { tag: "RAID 5 with sizes", raid: EnumTypes.RAID_5, available: 3 * tb, backup: 1 * tb,
                  availableWidth: 150, backupWidth: 50, backupColor: RAIDLegendStyle.parity, texts: true },
                { tag: "RAID 6 without sizes", raid: EnumTypes.RAID_6, available: 0, backup: 0,
                  availableWidth: 120, backupWidth: 80, backupColor: RAIDLegendStyle.parity, texts: false },
                { tag: "RAID 1 without sizes", raid: EnumTypes.RAID_1, available: 0, backup: 0,
                  availableWidth: 100, backupWidth: 100, backupColor: RAIDLegendStyle.mirror, texts: false },
                { tag: "RAID 10 with sizes", raid: EnumTypes.RAID_10, available: 2 * tb, backup: 2 * tb,
                  availableWidth: 100, backupWidth: 100, backupColor: RAIDLegendStyle.mirror, texts: true },
                { tag: "RAID 50 without sizes", raid: EnumTypes.RAID_50, available: 0, backup: 0,
                  availableWidth: 150, backupWidth: 50, backupColor: RAIDLegendStyle.parity, texts: false },
                { tag: "RAID 60 without sizes", raid: EnumTypes.RAID_60, available: 0, backup: 0,
                  availableWidth: 100, backupWidth: 100, backupColor: RAIDLegendStyle.parity, texts: false }
            ]
        }
        function test_segmentsFollowSizesOrLevelProportions(data) {
            var bar = makeBar({ raid: data.raid, vdDistributionAvailable: data.available,
                                vdDistributionBackup: data.backup })
            var s = segments(bar)
            tryCompare(s.available, "width", data.availableWidth)
            compare(s.backup.width, data.backupWidth)
            compare(s.available.x + 10, 10, "the row starts after the left end")
            verify(Qt.colorEqual(s.available.color, "#00a1dd"))
            verify(Qt.colorEqual(s.backup.color, data.backupColor))
            compare(findChild(s.available, "sizeText").visible, data.texts)
            compare(findChild(s.backup, "sizeText").visible, data.texts)
            if (data.texts) {
                compare(findChild(s.available, "sizeText").text, RangeModel.sizeStr(data.available))
                compare(findChild(s.backup, "sizeText").text, RangeModel.sizeStr(data.backup))
            }
            verify(s.left.visible && s.right.visible)
        }

        function test_mirrorAndParityColoursAreTheLegendColours() {
            verify(Qt.colorEqual(RAIDLegendStyle.mirror, "#70B000"))
            verify(Qt.colorEqual(RAIDLegendStyle.parity, "#006060"))
        }

        function test_raid0WithSizesHasNoBackupSegmentAndAvailableEnds() {
            var bar = makeBar({ raid: EnumTypes.RAID_0, vdDistributionAvailable: 4 * tb, vdDistributionBackup: 0 })
            var s = segments(bar)
            verify(!s.backup.visible)
            tryCompare(s.available, "width", 200)
            verify(Qt.colorEqual(s.left.color, RAIDLegendStyle.available))
            verify(Qt.colorEqual(s.right.color, RAIDLegendStyle.available))
        }

        // Rounded ends take one radius off each side of the row and are twice the radius wide;
        // without them the row has the whole width.
        function test_rowInsetAndEndCaps_data() {
            return [
                { tag: "default radius", props: {}, x: 10, innerWidth: 200, ends: true, cap: 20 },
                { tag: "radius 6", props: { roundCornerRadius: 6 }, x: 6, innerWidth: 208, ends: true, cap: 12 },
                { tag: "no round corners", props: { roundCornerEnabled: false }, x: 0, innerWidth: 220, ends: false,
                  cap: 20 }
            ]
        }
        function test_rowInsetAndEndCaps(data) {
            var props = { raid: EnumTypes.RAID_0, vdDistributionAvailable: 4 * tb }
            for (var key in data.props)
                props[key] = data.props[key]
            var bar = makeBar(props)
            var s = segments(bar)
            compare(bar.innerWidth, data.innerWidth)
            tryCompare(s.available, "width", data.innerWidth)
            compare(s.available.mapToItem(bar, 0, 0).x, data.x)
            compare(s.left.width, data.cap)
            compare(s.right.width, data.cap)
            compare(s.left.visible, data.ends)
            compare(s.right.visible, data.ends)
        }

        function test_undefinedLevelWithoutSizesDrawsNothing() {
            var bar = makeBar({ raid: EnumTypes.RAID_Undefined })
            var s = segments(bar)
            verify(!s.available.visible)
            verify(!s.backup.visible)
            verify(!s.left.visible)
            verify(!s.right.visible)
        }

        function test_smallBackupKeepsRoomForItsSizeText() {
            // 72 TB beside 8 TB on a narrow bar: a tenth of 100 px could not hold "8.0 TB".
            var bar = makeBar({ width: 120, raid: EnumTypes.RAID_5, vdDistributionAvailable: 72 * tb,
                                vdDistributionBackup: 8 * tb })
            var s = segments(bar)
            var text = findChild(s.backup, "sizeText")
            verify(text.implicitWidth + 10 > 10, "the text is wider than a tenth of the bar")
            tryVerify(function () { return s.backup.width >= text.implicitWidth + 10 })
            compare(bar.availableWidth, bar.innerWidth - (text.implicitWidth + 10))
            verify(s.available.x + s.available.width <= s.backup.x + 0.5, "the segments do not overlap")
        }

        function test_bigNumbersSurviveAsUntypedProperties() {
            // Above 2^53 bytes an int property would have wrapped; the proportions still hold.
            var bar = makeBar({ raid: EnumTypes.RAID_1, vdDistributionAvailable: 9.0e18,
                                vdDistributionBackup: 9.0e18 })
            tryCompare(segments(bar).available, "width", 100)
        }

        function test_legendStates_data() {
            return [
                { tag: "all", state: "all", mirror: true, parity: true },
                { tag: "mirrorOnly", state: "mirrorOnly", mirror: true, parity: false },
                { tag: "parityOnly", state: "parityOnly", mirror: false, parity: true }
            ]
        }
        function test_legendStates(data) {
            var legend = createTemporaryObject(legendComponent, root, { state: data.state })
            verify(findChild(legend, "availableEntry").visible)
            compare(findChild(legend, "mirrorEntry").visible, data.mirror)
            compare(findChild(legend, "parityEntry").visible, data.parity)
        }
    }
}

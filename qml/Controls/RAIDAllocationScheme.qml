import QtQuick 2.15
import KelvorQml 2.10
import "../Styles"

// Stand-in for the allocation bar until the full control lands: usable and redundancy parts in
// their legend colours, by real sizes or, without them, by the level's usual shares.
Item {
    id: scheme

    property var vdDistributionAvailable: 0
    property var vdDistributionBackup: 0
    property int raid: EnumTypes.RAID_Undefined
    property bool useDefaultScheme: vdDistributionAvailable <= 0
    property bool showPDSizes: !useDefaultScheme
    property bool roundCornerEnabled: true
    property int roundCornerRadius: 10

    readonly property var defaultShares: ({ 0: [1, 0], 1: [0.5, 0.5], 5: [0.75, 0.25], 6: [0.6, 0.4], 16: [0.5, 0.5],
                                            80: [0.75, 0.25], 96: [0.5, 0.5], 255: [1, 0] })
    readonly property var shares: {
        if (useDefaultScheme)
            return defaultShares[raid] !== undefined ? defaultShares[raid] : [0, 0]
        var total = Number(vdDistributionAvailable) + Number(vdDistributionBackup)
        return total > 0 ? [Number(vdDistributionAvailable) / total, Number(vdDistributionBackup) / total] : [0, 0]
    }
    readonly property bool mirrored: raid === EnumTypes.RAID_1 || raid === EnumTypes.RAID_10

    implicitWidth: 100
    implicitHeight: 16
    clip: true

    Row {
        anchors.fill: parent
        Rectangle {
            width: scheme.width * scheme.shares[0]
            height: parent.height
            radius: scheme.roundCornerEnabled ? 4 : 0
            color: RAIDLegendStyle.available
        }
        Rectangle {
            width: scheme.width * scheme.shares[1]
            height: parent.height
            radius: scheme.roundCornerEnabled ? 4 : 0
            color: scheme.mirrored ? RAIDLegendStyle.mirror : RAIDLegendStyle.parity
        }
    }
}

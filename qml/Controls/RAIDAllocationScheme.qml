import QtQuick 2.15
import KelvorQml 2.10
import "../Styles"

// Placeholder until the allocation bar lands with the distribution bar: a usable part and a
// redundancy part in proportion.
Item {
    id: scheme

    property var vdDistributionAvailable: 0
    property var vdDistributionBackup: 0
    property int raid: EnumTypes.RAID_Undefined
    property bool useDefaultScheme: vdDistributionAvailable <= 0
    property bool showPDSizes: !useDefaultScheme
    property bool roundCornerEnabled: true
    property int roundCornerRadius: 10

    readonly property real total: Number(vdDistributionAvailable) + Number(vdDistributionBackup)

    implicitWidth: 100
    implicitHeight: 16
    clip: true

    Row {
        anchors.fill: parent
        Rectangle {
            height: parent.height
            width: scheme.total > 0 ? parent.width * Number(scheme.vdDistributionAvailable) / scheme.total : 0
            color: RAIDLegendStyle.available
        }
        Rectangle {
            height: parent.height
            width: scheme.total > 0 ? parent.width * Number(scheme.vdDistributionBackup) / scheme.total : 0
            color: scheme.raid === EnumTypes.RAID_1 || scheme.raid === EnumTypes.RAID_10 ? RAIDLegendStyle.mirror
                                                                                          : RAIDLegendStyle.parity
        }
    }
}

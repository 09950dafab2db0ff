import QtQuick 2.15
import QtQuick.Layouts 1.15
import KelvorQml 2.10
import "../Styles"

// How an array's raw capacity divides into the space the user gets and the space redundancy takes:
// one bar of two segments between rounded ends. Without real sizes the level's fixed proportions
// are drawn instead.
Item {
    id: scheme

    // Byte counts are held untyped: an int property would cut 64-bit sizes.
    property var vdDistributionAvailable: 0
    property var vdDistributionBackup: 0
    property int raid: EnumTypes.RAID_Undefined
    property bool useDefaultScheme: availableBytes <= 0
    property bool showPDSizes: !useDefaultScheme
    property bool roundCornerEnabled: true
    property int roundCornerRadius: 10

    readonly property real availableBytes: Number(vdDistributionAvailable) || 0
    readonly property real backupBytes: Number(vdDistributionBackup) || 0
    readonly property real totalBytes: availableBytes + backupBytes
    // The row sits between the two end caps, inset by the radius on each side.
    readonly property real innerWidth: Math.max(0, roundCornerEnabled ? width - 2 * roundCornerRadius : width)
    readonly property var proportions: defaultProportions(raid)

    readonly property real backupWidth: {
        if (useDefaultScheme)
            return innerWidth * (proportions.mirror + proportions.parity)
        if (backupBytes <= 0 || totalBytes <= 0)
            return 0
        return innerWidth * backupBytes / totalBytes
    }
    readonly property real availableWidth: {
        if (useDefaultScheme)
            return innerWidth * proportions.available
        if (availableBytes <= 0 || totalBytes <= 0)
            return 0
        var t = innerWidth * availableBytes / totalBytes
        if (backupWidth <= 0.1 || innerWidth - t >= backupSegment.minimumWidth)
            return t
        // Leave the redundancy segment room for its size text.
        return innerWidth - backupSegment.minimumWidth
    }
    readonly property bool availableShown: availableBytes > 0 || (useDefaultScheme && availableWidth > 0)
    readonly property bool backupShown: backupBytes > 0 || (useDefaultScheme && backupWidth > 0)
    readonly property color availableColor: RAIDLegendStyle.available
    readonly property color backupColor: (raid === EnumTypes.RAID_1 || raid === EnumTypes.RAID_10)
                                         ? RAIDLegendStyle.mirror : RAIDLegendStyle.parity
    readonly property bool endsShown: roundCornerEnabled && (availableShown || backupShown)

    // Fractions of the inner width per level when no sizes are known; backup is mirror plus parity.
    function defaultProportions(level) {
        switch (level) {
        case EnumTypes.RAID_0: return { available: 1, mirror: 0, parity: 0 }
        case EnumTypes.RAID_1: return { available: 0.5, mirror: 0.5, parity: 0 }
        case EnumTypes.RAID_5: return { available: 0.75, mirror: 0, parity: 0.25 }
        case EnumTypes.RAID_6: return { available: 0.6, mirror: 0, parity: 0.4 }
        case EnumTypes.RAID_10: return { available: 0.5, mirror: 0.5, parity: 0 }
        case EnumTypes.RAID_50: return { available: 0.75, mirror: 0, parity: 0.25 }
        case EnumTypes.RAID_60: return { available: 0.5, mirror: 0, parity: 0.5 }
        case EnumTypes.RAID_JBOD: return { available: 1, mirror: 0, parity: 0 }
        default: return { available: 0, mirror: 0, parity: 0 }
        }
    }

    implicitWidth: 100
    implicitHeight: Math.max(16, availableSegment.implicitHeight, backupSegment.implicitHeight)
    clip: true

    Rectangle {
        objectName: "leftEnd"
        visible: scheme.endsShown
        x: 0
        width: 2 * scheme.roundCornerRadius
        height: parent.height
        radius: scheme.roundCornerRadius
        color: scheme.availableShown ? scheme.availableColor : scheme.backupColor
    }
    Rectangle {
        objectName: "rightEnd"
        visible: scheme.endsShown
        x: parent.width - width
        width: 2 * scheme.roundCornerRadius
        height: parent.height
        radius: scheme.roundCornerRadius
        color: scheme.backupShown ? scheme.backupColor : scheme.availableColor
    }

    RowLayout {
        x: scheme.roundCornerEnabled ? scheme.roundCornerRadius : 0
        width: scheme.innerWidth
        height: parent.height
        spacing: 0

        Segment {
            id: availableSegment
            objectName: "availableSegment"
            bytes: scheme.availableBytes
            segmentWidth: scheme.availableWidth
            color: scheme.availableColor
            visible: scheme.availableShown
            showSize: scheme.showPDSizes
        }
        Segment {
            id: backupSegment
            objectName: "backupSegment"
            bytes: scheme.backupBytes
            segmentWidth: scheme.backupWidth
            color: scheme.backupColor
            visible: scheme.backupShown
            showSize: scheme.showPDSizes
        }
    }

    component Segment: Rectangle {
        property real bytes: 0
        property real segmentWidth: 0
        property bool showSize: false
        // Wide enough for its size text with 5 px on each side.
        readonly property real minimumWidth: showSize ? sizeText.implicitWidth + 10 : 0

        implicitHeight: Math.max(16, showSize ? sizeText.implicitHeight : 0)
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: Math.max(segmentWidth, minimumWidth)
        Layout.minimumWidth: minimumWidth

        Text {
            id: sizeText
            objectName: "sizeText"
            anchors.centerIn: parent
            visible: parent.showSize
            text: parent.showSize ? RangeModel.sizeStr(parent.bytes) : ""
            textFormat: Text.PlainText
            color: AppStyle.white
            font.family: AppFonts.latoRegular
            font.pixelSize: 14
        }
    }
}

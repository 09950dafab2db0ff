import QtQuick 2.15
import KelvorQml 2.10

// Items the array and disk tests put into the stand-in lists.
QtObject {
    id: fixtures

    property Component array: Component {
        QtObject {
            property int id: 0
            property string name: "Media"
            property int raid: EnumTypes.RAID_5
            property var disks: [0, 1, 2, 3]
            property var targetDisks: []
            property var spareDisks: []
            property bool supportName: true
            property int vdCache: EnumTypes.VDCache_Protection
            property int pdCache: EnumTypes.PDCache_Enable
            property string raidDescription: "RAID 5"
            property string sizeStr: "12 TB"
            property string vdConsistentStatusDescription: "OK"
            property string vdExtendedConsistentStatusDescription: "OK (consistent)"
            property string vdBGADescription: "Idle"
            property string stripeSizeDescription: "64 KB"
            property string vdCacheDescription: "Protection"
            property string pdCacheDescription: "Enabled"
            property int diskBlock: 512
            property bool supportDiskBlock: false
            property bool supportStripeSize: true
            property bool supportVDCache: true
            property bool supportPDCache: false
            property bool isNoProtection: false
            property bool isBroken: false
            property bool supportInitialization: false
            property bool supportConsistencyCheck: true
            property bool supportConsistencyCheckAndFix: true
        }
    }
    property Component disk: Component {
        QtObject {
            property int id: 0
            property int adapterId: 0
            property string serial: "QA4K00000101"
            property string model: "QLT Archive 4000"
            property string sizeStr: "4 TB"
            property string deviceTypeDescription: "HDD"
            property string pdStatusDescription: "Free"
            property string featureString: ""
            property string firmware: "FW01"
            property int currentSpeed: 6
            property bool supportPerformanceControl: false
            property bool isFree: true
            property bool isAssigned: false
            property bool isSpare: false
            property bool isDedicatedSpare: false
            property bool isGlobalSpare: false
            property bool supportMediaPatrol: true
            property bool supportMigration: true
            property bool supportSpare: true
            property bool smartThresholdsExceeded: false
        }
    }
    property Component adapter: Component {
        QtObject {
            property int subDevice: EnumTypes.SubDevice_Kelvor_Hexvane
            property bool supportSMARTStatus: true
            property bool supportLowPowerMode: true
            property int maxPD: 8
            property string serial: "HXV24A000173"
        }
    }

    // A disk row as the disk proxies hand it out.
    function diskRow(id, sourceRow, extra) {
        var row = { id: id, model: "QLT Archive 4000", sourceRow: sourceRow, sizeStr: "4 TB", isAssigned: true, isSpare: false, isOffline: false,
                    isOnline: true, pdSmart: true, isDedicatedSpare: false, isSmartChecking: false,
                    mediaPatrolRunningOnDrive: false, bgaPercentage: 0 }
        for (var key in extra || {})
            row[key] = extra[key]
        return row
    }
}

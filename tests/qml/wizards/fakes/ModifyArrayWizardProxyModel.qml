import QtQuick 2.15

// Stand-in two-bay modify model: the device offers RAID 0, RAID 1 and JBOD for two 1000-byte disks.
QtObject {
    id: proxy
    property var adapterListModel
    property var packageVDListModel
    property var pdListModel
    property string currentRaidDescription: "RAID 1"
    property real currentVDDistributionAvailable: 1000
    property real currentVDDistributionBackup: 1000
    property int currentRAID: 1
    property bool pdSizeAvailable: true
    property int selectedIndex: -1
    property int createCount: 0
    // What the device answers to the next change.
    property int nextAnswer: 0
    property list<QtObject> supportRAIDMode: [
        QtObject { property string label: "RAID 0"; property int type: 0; property string description: ""
                   property real availableSize: 2000; property real mirrorSize: 0; property real paritySize: 0
                   property bool enabled: true; property var diskList: [1, 2]; property var capacityList: [1000, 1000] },
        QtObject { property string label: "RAID 1"; property int type: 1; property string description: ""
                   property real availableSize: 1000; property real mirrorSize: 1000; property real paritySize: 0
                   property bool enabled: true; property var diskList: [1, 2]; property var capacityList: [1000, 1000] },
        QtObject { property string label: "JBOD"; property int type: 255; property string description: ""
                   property real availableSize: 2000; property real mirrorSize: 0; property real paritySize: 0
                   property bool enabled: true; property var diskList: [1, 2]; property var capacityList: [1000, 1000] }
    ]
    readonly property var futureRAID: selectedIndex >= 0 && selectedIndex < supportRAIDMode.length
                                      ? supportRAIDMode[selectedIndex] : null

    function select(index) { selectedIndex = index }
    function createCommands() {
        ++createCount
        return nextAnswer === 0 && futureRAID !== null
    }
}

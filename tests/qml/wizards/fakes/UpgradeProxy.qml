import QtQuick 2.15

// Stand-in migration model: levels 0, 1, 5 over the disks given; spare candidates set by the test.
QtObject {
    property var levels: [
        { type: 0, label: "RAID 0", description: "Minimum 2 hard drives.", minimum: 2 },
        { type: 1, label: "RAID 1", description: "2 hard drives required.", minimum: 2, maximum: 2 },
        { type: 5, label: "RAID 5", description: "Minimum 3 hard drives.", minimum: 3 }
    ]
    readonly property var supportRAIDMode: levels
    property var calculateRAIDList: []
    property var disks: []
    readonly property var availablePD: disks
    property var spareCandidates: []

    function findRAIDById(i) { return i >= 0 && i < levels.length ? levels[i].type : -1 }
    function availablePDAsSpare() { return spareCandidates }
    function calculateRAIDListForDisks(ids) {
        var list = []
        for (var i = 0; i < levels.length && ids.length > 0; ++i) {
            var l = levels[i]
            if (ids.length < l.minimum || (l.maximum !== undefined && ids.length > l.maximum))
                continue
            list.push({ type: l.type, label: l.label, description: l.description, availableSize: 1000 * ids.length,
                        mirrorSize: l.type === 1 ? 1000 : 0,
                        paritySize: l.type === 5 ? 1000 : 0 })
        }
        calculateRAIDList = list
    }
}

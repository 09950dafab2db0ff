import QtQuick 2.15

// Stand-in create-array model (numbers in place of the enumeration names, which this file cannot
// import): a device that offers RAID 0, 1, 5 and 6 and 64 KB to 512 KB
// stripes; each level needs its minimum of disks and every disk holds 1000 bytes.
QtObject {
    property var levels: [
        { type: 0, label: "RAID 0", description: "Minimum 2 hard drives.", minimum: 2 },
        { type: 1, label: "RAID 1", description: "2 hard drives required.", minimum: 2, maximum: 2 },
        { type: 5, label: "RAID 5", description: "Minimum 3 hard drives.", minimum: 3 },
        { type: 6, label: "RAID 6", description: "Minimum 4 hard drives.", minimum: 4 }
    ]
    property var stripes: [64, 128, 256,
                           512]
    // The texts are the range model's; a test fills them in.
    property var supportStripeSize: []
    property var supportPDCache: []
    property var supportInit: []
    readonly property var supportRAIDMode: levels
    property var calculateRAIDList: []
    // Each disk: { id, pdStatus, sizeStr, packageVDID }.
    property var disks: []
    readonly property var availablePD: disks
    property var calculatedFor: []

    function findStripeSizeById(i) { return i >= 0 && i < stripes.length ? stripes[i] : -1 }
    function findRAIDById(i) { return i >= 0 && i < levels.length ? levels[i].type : -1 }
    function findPDCacheById(i) { return i === 0 || i === 1 ? i : -1 }
    function findInitById(i) { return i >= 0 && i < 4 ? i : -1 }
    function sizesFor(type, n) {
        var per = 1000
        switch (type) {
        case 0: return { availableSize: n * per, mirrorSize: 0, paritySize: 0 }
        case 1: return { availableSize: per, mirrorSize: per, paritySize: 0 }
        case 5: return { availableSize: (n - 1) * per, mirrorSize: 0, paritySize: per }
        case 6: return { availableSize: (n - 2) * per, mirrorSize: 0, paritySize: 2 * per }
        }
        return { availableSize: 0, mirrorSize: 0, paritySize: 0 }
    }
    function calculateRAIDListForDisks(ids) {
        var list = []
        calculatedFor = ids.slice()
        if (ids.length >= 2) {
            for (var i = 0; i < levels.length; ++i) {
                var l = levels[i]
                if (ids.length < l.minimum || (l.maximum !== undefined && ids.length > l.maximum))
                    continue
                var s = sizesFor(l.type, ids.length)
                list.push({ type: l.type, label: l.label, description: l.description, availableSize: s.availableSize,
                            mirrorSize: s.mirrorSize, paritySize: s.paritySize })
            }
        }
        calculateRAIDList = list
    }
    function availableSparePD(ids) {
        return disks.filter(function (d) { return d.pdStatus === 1 && ids.indexOf(d.id) < 0 })
    }
}

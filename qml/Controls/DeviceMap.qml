import QtQuick 2.15
import KelvorQml 2.10
import "../Styles"

// A small picture of the current device with one slot per bay: which bays hold the array's disks,
// its dedicated spares and the global spares, and which bay is highlighted.
Item {
    id: map

    property var existedDisks: []
    property var additionalDisks: []
    property var dedicatedSpareDisks: []
    property var globalSpareDisks: []
    property bool noProtection: false
    property bool raidBroken: false
    property int maxPDForDevice: 0
    property int highlightedDiskID: -1

    readonly property var currentDevice: AdapterListModel.currentItem
    readonly property int subDeviceType: currentDevice ? currentDevice.subDevice : -1
    readonly property var layout: layoutFor(subDeviceType)
    readonly property string picture: pictureFor(layout, highlightedDiskID)
    // One entry per bay, ids from 1; rebuilt when one of the disk lists changes.
    property var bays: []
    property bool complete: false

    function layoutFor(type) {
        switch (type) {
        case EnumTypes.SubDevice_Kelvor_Pentvane:
            return { name: "Pentvane", picture: "map_Pentvane.png", width: 134, height: 168, columns: 0,
                     margins: [8, 38, 8, 39], slot: [22, 90], radius: 4, spacing: 2,
                     dot: { size: 8, edge: "top", offset: 7 }, numbers: "highlighted" }
        case EnumTypes.SubDevice_Kelvor_Octvane:
            return { name: "Octvane", picture: "map_Octvane.png", width: 240, height: 172, columns: 4,
                     margins: [9, 5, 9, 9], slot: [54, 78], radius: 4, spacing: 2,
                     dot: { size: 10, edge: "top", offset: 12 }, numbers: "all" }
        case EnumTypes.SubDevice_Kelvor_Hexvane:
            return { name: "Hexvane", picture: "map_Spruce.png", width: 124, height: 164, columns: 1,
                     margins: [33, 1, 1, 14], slot: [90, 24], radius: 3, spacing: 1,
                     dot: { size: 8, edge: "left", offset: 8 }, numbers: "highlighted" }
        case EnumTypes.SubDevice_Kelvor_Dodvane:
            return { name: "Dodvane", picture: "map_Sequoia.png", width: 74, height: 200, columns: 1,
                     margins: [23, 1, 1, 8], slot: [50, 15], radius: 3, spacing: 1,
                     dot: { size: 7, edge: "left", offset: 4 }, numbers: "highlighted" }
        case EnumTypes.SubDevice_Kelvor_Alder:
            return { name: "Alder", picture: "map_Alder.png", width: 164, height: 109, columns: 1,
                     margins: [2, 2, 2, 2], slot: [160, 40], radius: 1, spacing: 1,
                     dot: null, numbers: "highlighted" }
        case EnumTypes.SubDevice_Kelvor_Birch:
        case EnumTypes.SubDevice_Kelvor_Cedar:
        case EnumTypes.SubDevice_Kelvor_CedarDCv2:
        case EnumTypes.SubDevice_Kelvor_CedarDCv2PID0x1101:
            // One drawing for the four models; the state is named after the model.
            return { name: bivaneStateName(type), picture: "map_Bivane_RAID.png", width: 164, height: 121,
                     columns: 1, margins: [2, 2, 2, 2], slot: [160, 46], radius: 1, spacing: 1,
                     dot: null, numbers: "highlighted" }
        case EnumTypes.SubDevice_Kelvor_Hazel:
            return { name: "Hazel", picture: "map_Hazel%1.svg", width: 200, height: 142, columns: -1 }
        case EnumTypes.SubDevice_Kelvor_Juniper:
            return { name: "Juniper", picture: "map_Juniper%1.svg", width: 200, height: 142, columns: -1 }
        default:
            return { name: "prototype", picture: "", width: 300, height: 200, columns: -1 }
        }
    }
    function bivaneStateName(type) {
        switch (type) {
        case EnumTypes.SubDevice_Kelvor_Cedar: return "Cedar"
        case EnumTypes.SubDevice_Kelvor_CedarDCv2: return "CedarDCv2"
        case EnumTypes.SubDevice_Kelvor_CedarDCv2PID0x1101: return "CedarDCv2PID0x1101"
        default: return "Birch"
        }
    }
    // The two-bay drawings show the highlight themselves: one picture per highlighted disk.
    function pictureFor(layout, highlighted) {
        if (!layout.picture)
            return ""
        var name = layout.picture
        if (name.indexOf("%1") >= 0)
            name = name.arg(highlighted === 1 ? "Disk1" : highlighted === 2 ? "Disk2" : "General")
        return "qrc:///resources/images/" + name
    }
    function contains(list, id) {
        if (!list)
            return false
        for (var i = 0; i < list.length; ++i) {
            if (Number(list[i]) === id)
                return true
        }
        return false
    }
    function rebuildBays() {
        var entries = []
        for (var id = 1; id <= maxPDForDevice; ++id) {
            entries.push({ id: id,
                           isInArray: contains(existedDisks, id) || contains(additionalDisks, id),
                           isDedicatedSpare: contains(dedicatedSpareDisks, id),
                           isGlobalSpare: contains(globalSpareDisks, id) })
        }
        bays = entries
    }
    // First matching rule; a bay both in the array and a spare (a migration) counts as in the array.
    function bayColor(bay) {
        if (bay.id === highlightedDiskID)
            return AppStyle.blueRegular
        if (bay.isInArray)
            return AppStyle.transparent
        if (bay.isDedicatedSpare)
            return AppStyle.greyRegular
        if (bay.isGlobalSpare)
            return AppStyle.black
        return AppStyle.transparent
    }
    function dotShown(bay) {
        return !!layout.dot && bay.isInArray
    }
    function dotColor(bay) {
        if (raidBroken)
            return AppStyle.redHighlightError
        if (noProtection)
            return AppStyle.yellowRegularBright
        if (bay.id === highlightedDiskID)
            return AppStyle.white
        return AppStyle.greyRegular
    }
    function numberShown(bay) {
        return layout.numbers === "all" || bay.id === highlightedDiskID
    }

    onExistedDisksChanged: if (complete) rebuildBays()
    onAdditionalDisksChanged: if (complete) rebuildBays()
    onDedicatedSpareDisksChanged: if (complete) rebuildBays()
    onGlobalSpareDisksChanged: if (complete) rebuildBays()
    Component.onCompleted: {
        complete = true
        rebuildBays()
    }

    // The model's size; a user that sets another gets the drawing centred in it.
    implicitWidth: layout.width
    implicitHeight: layout.height
    state: layout.name
    states: [
        State { name: "Pentvane" }, State { name: "Octvane" }, State { name: "Hexvane" },
        State { name: "Dodvane" }, State { name: "Alder" }, State { name: "Birch" }, State { name: "Cedar" },
        State { name: "CedarDCv2" }, State { name: "CedarDCv2PID0x1101" }, State { name: "Hazel" },
        State { name: "Juniper" }, State { name: "prototype" }
    ]

    Item {
        id: canvas
        objectName: "canvas"
        anchors.centerIn: parent
        width: map.layout.width
        height: map.layout.height

        Image {
            objectName: "picture"
            anchors.fill: parent
            source: map.picture
            visible: map.picture !== ""
            fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(width, height)
        }

        Item {
            objectName: "bayArea"
            visible: map.layout.columns >= 0
            x: map.layout.columns >= 0 ? map.layout.margins[0] : 0
            y: map.layout.columns >= 0 ? map.layout.margins[1] : 0
            width: map.layout.columns >= 0 ? canvas.width - map.layout.margins[0] - map.layout.margins[2] : 0
            height: map.layout.columns >= 0 ? canvas.height - map.layout.margins[1] - map.layout.margins[3] : 0

            Grid {
                // A single row puts every bay in one line; otherwise lines of the layout's width.
                columns: map.layout.columns > 0 ? map.layout.columns : Math.max(1, map.bays.length)
                spacing: map.layout.columns >= 0 ? map.layout.spacing : 0

                Repeater {
                    model: map.layout.columns >= 0 ? map.bays : []
                    delegate: Rectangle {
                        readonly property var bay: modelData
                        readonly property bool highlighted: bay.id === map.highlightedDiskID
                        objectName: "bay" + bay.id
                        width: map.layout.slot[0]
                        height: map.layout.slot[1]
                        radius: map.layout.radius
                        color: map.bayColor(bay)

                        Rectangle {
                            objectName: "dot"
                            visible: map.dotShown(bay)
                            readonly property int size: map.layout.dot ? map.layout.dot.size : 0
                            readonly property bool onTop: map.layout.dot ? map.layout.dot.edge === "top" : true
                            width: size
                            height: size
                            radius: size / 2
                            readonly property int offset: map.layout.dot ? map.layout.dot.offset : 0
                            x: onTop ? (parent.width - size) / 2 : offset
                            y: onTop ? offset : (parent.height - size) / 2
                            color: map.dotColor(bay)
                            border.width: parent.highlighted ? 1 : 0
                            border.color: AppStyle.white
                        }
                        Text {
                            objectName: "number"
                            visible: map.numberShown(bay)
                            anchors.centerIn: parent
                            text: bay.id
                            color: parent.highlighted ? AppStyle.white : AppStyle.grey60
                            font.family: AppFonts.latoBold
                            font.bold: true
                            font.pixelSize: 24
                        }
                    }
                }
            }
        }
    }
}

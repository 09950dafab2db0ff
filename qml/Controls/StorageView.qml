import QtQuick 2.15
import KelvorQml 2.10
import "../Styles"

// The storage of the current device as disk cells: one framed block per array with its disks and
// dedicated spares, then the global spares, then the free disks. Free disks that may be picked
// toggle on a click, and the choice goes back into `selected` of the disk list's row.
Item {
    id: view

    // Any list with count and get(i) whose rows have id, label, size, status, packageVDID, selected.
    property var pdModel: null
    // The arrays to show; every array of the device when not set.
    property var currentArrayModel: null
    // When set, the ids of the free disks that may be picked; other free disks are disabled.
    property var pdAvailableNoAssignedIdList: undefined
    property bool showArrays: true
    property bool showDedicatedSpareDrives: true
    property bool showGlobalSpareDrives: true
    property bool showNonAssignedDisabledDrives: true
    property bool showNonAssignedDrives: true
    property bool showPdSize: true

    readonly property var arrayModel: currentArrayModel ? currentArrayModel : PackageVDListModel
    readonly property var currentDevice: AdapterListModel.currentItem
    readonly property bool isOctvane: !!currentDevice && currentDevice.subDevice === EnumTypes.SubDevice_Kelvor_Octvane
    readonly property int driveCellInlineMax: isOctvane ? 4 : 6
    readonly property int driveCellMargin: 10
    readonly property int driveCellImplicitWidth: 70
    readonly property int arrayBlockSideBorders: 4
    readonly property int rowHeight: 66
    readonly property real rowWidthMax: isOctvane
                                        ? driveCellImplicitWidth * 4 + driveCellMargin * 4 + arrayBlockSideBorders
                                        : (parent ? parent.width : width)

    // Bumped on every change of the disk list, and on a change of its row count only.
    property int pdRevision: 0
    property int pdCountRevision: 0
    // Whether the block that last changed its cell count took two lines, and the half count of
    // the last array's block.
    property bool lastBlockTwoLines: false
    property int lastArrayHalfCount: 0

    // The groups are rebuilt by the refresh rules below, never by a binding: reading the rows in a
    // binding would rebuild the free cells whenever a choice is written back.
    property var globalSpares: []
    property var disabledFree: []
    property var pickableFree: []
    readonly property int freePlaces: driveCellInlineMax - lastArrayHalfCount
    readonly property bool fillerShown: lastBlockTwoLines
                                        && freePlaces < (showGlobalSpareDrives ? globalSpares.length : 0)
                                                        + (showNonAssignedDisabledDrives ? disabledFree.length : 0)
                                                        + (showNonAssignedDrives ? pickableFree.length : 0)

    function contains(list, id) {
        if (!list)
            return false
        for (var i = 0; i < list.length; ++i) {
            if (Number(list[i]) === Number(id))
                return true
        }
        return false
    }
    function isPickable(id) {
        return pdAvailableNoAssignedIdList === undefined || pdAvailableNoAssignedIdList === null
                || contains(pdAvailableNoAssignedIdList, id)
    }
    function isAssignedStatus(status) {
        switch (status) {
        case EnumTypes.PDStatus_Assigned:
        case EnumTypes.PDStatus_GlobalSpareAssigned:
        case EnumTypes.PDStatus_MediaPatrol_Assigned:
        case EnumTypes.PDStatus_DedicatedSpareAssigned:
        case EnumTypes.PDStatus_MediaPatrol_DedicatedSpareAssigned:
        case EnumTypes.PDStatus_Assigned_Encrypted:
            return true
        default:
            return false
        }
    }
    function isDedicatedSpareStatus(status) {
        return status === EnumTypes.PDStatus_DedicatedSpareFree
                || status === EnumTypes.PDStatus_MediaPatrol_DedicatedSpareFree
    }
    function isGlobalSpareStatus(disk) {
        return disk.status === EnumTypes.PDStatus_GlobalSpareFree || disk.status === EnumTypes.PDStatus_MediaPatrol
                || disk.status === EnumTypes.PDStatus_MediaPatrol_Spared
    }
    // A status as a number: rows copied from the C++ lists can carry the code as its key name.
    function statusCode(value) {
        var code = Number(value)
        if (!isNaN(code))
            return code
        var named = EnumTypes[String(value)]
        return named === undefined ? EnumTypes.PDStatus_Undefined : named
    }
    // The rows of the disk list that pass the test, in list order, as plain records.
    function disksWhere(test) {
        var result = []
        if (!pdModel)
            return result
        for (var i = 0; i < pdModel.count; ++i) {
            var row = pdModel.get(i)
            var disk = { id: Number(row.id), label: String(row.label), size: String(row.size),
                         status: statusCode(row.status), packageVDID: Number(row.packageVDID), selected: !!row.selected }
            if (test(disk))
                result.push(disk)
        }
        return result
    }
    // An array's own disks; while it migrates also the assigned disks of its target set.
    function assignedDisksOf(array) {
        var migrating = !!array.targetDisks && array.targetDisks.length > 0
        return disksWhere(function (d) {
            if (isAssignedStatus(d.status) && contains(array.disks, d.id))
                return true
            return migrating && (d.status === EnumTypes.PDStatus_Assigned
                                 || d.status === EnumTypes.PDStatus_Assigned_Encrypted)
                    && contains(array.targetDisks, d.id)
        })
    }
    function dedicatedSparesOf(array) {
        return disksWhere(function (d) { return isDedicatedSpareStatus(d.status) && d.packageVDID === Number(array.id) })
    }
    // Width of a block's frame: a block is as wide as a line may be; more cells than fit a line
    // wrap into two even lines, each cell with its margin, between the frame's side borders.
    function blockWidth(cellCount) {
        if (cellCount <= driveCellInlineMax)
            return rowWidthMax
        return (driveCellImplicitWidth + driveCellMargin) * Math.min(Math.ceil(cellCount / 2), driveCellInlineMax)
                + arrayBlockSideBorders
    }
    function noteBlock(index, cellCount) {
        lastBlockTwoLines = cellCount > driveCellInlineMax
        if (index === arrayRepeater.count - 1)
            lastArrayHalfCount = Math.ceil(cellCount / 2)
    }
    function rebuildGlobalSpares() {
        globalSpares = disksWhere(isGlobalSpareStatus)
    }
    function rebuildFree() {
        disabledFree = disksWhere(function (d) { return d.status === EnumTypes.PDStatus_Free && !isPickable(d.id) })
        pickableFree = disksWhere(function (d) { return d.status === EnumTypes.PDStatus_Free && isPickable(d.id) })
    }
    function setSelected(id, selected) {
        if (!pdModel)
            return
        for (var i = 0; i < pdModel.count; ++i) {
            if (Number(pdModel.get(i).id) !== Number(id))
                continue
            if (typeof pdModel.setProperty === "function")
                pdModel.setProperty(i, "selected", selected)
            return
        }
    }

    onPdRevisionChanged: rebuildGlobalSpares()
    onPdCountRevisionChanged: rebuildFree()
    onPdModelChanged: {
        rebuildGlobalSpares()
        rebuildFree()
    }
    Component.onCompleted: {
        rebuildGlobalSpares()
        rebuildFree()
    }

    implicitHeight: flow.implicitHeight
    implicitWidth: flow.width

    Connections {
        target: view.pdModel
        ignoreUnknownSignals: true
        function onDataChanged() { ++view.pdRevision }
        function onCountChanged() { ++view.pdRevision; ++view.pdCountRevision }
        function onModelReset() { ++view.pdRevision; ++view.pdCountRevision }
    }

    Flow {
        id: flow
        width: view.isOctvane ? view.rowWidthMax + 30 : view.width
        spacing: 10

        Repeater {
            id: arrayRepeater
            model: view.showArrays ? view.arrayModel : null
            delegate: Column {
                id: block
                // A list model hands its roles in `model`; a single array object comes as modelData.
                readonly property var array: (model.modelData !== undefined && model.modelData !== null
                                              && typeof model.modelData === "object") ? model.modelData : model
                // What the array is made of; a change rebuilds the block like a change of the disk list.
                readonly property var arrayKey: [array.id, array.disks, array.targetDisks, view.showDedicatedSpareDrives]
                property var assigned: []
                property var spares: []
                readonly property int cellCount: assigned.length + spares.length
                objectName: "arrayBlock" + index
                spacing: 4

                function rebuild() {
                    assigned = view.assignedDisksOf(array)
                    spares = view.showDedicatedSpareDrives ? view.dedicatedSparesOf(array) : []
                }
                onArrayKeyChanged: rebuild()
                onCellCountChanged: view.noteBlock(index, cellCount)
                Component.onCompleted: {
                    rebuild()
                    view.noteBlock(index, cellCount)
                }
                Connections {
                    target: view
                    function onPdRevisionChanged() { block.rebuild() }
                }

                Text {
                    objectName: "arrayName"
                    width: frame.width
                    text: block.array.name !== undefined ? block.array.name : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: AppStyle.grey13
                    font.family: AppFonts.latoLight
                    font.pixelSize: AppStyle.smallFontSize
                }
                Rectangle {
                    id: frame
                    objectName: "blockFrame"
                    width: view.blockWidth(block.cellCount)
                    height: cellLine.height + 2 * view.driveCellMargin
                    radius: 6
                    color: AppStyle.grey90
                    border.width: 2
                    border.color: AppStyle.grey60
                    clip: true

                    Flow {
                        id: cellLine
                        objectName: "cellLine"
                        // Half a margin on either side of each cell, inside the borders.
                        x: view.arrayBlockSideBorders / 2
                        y: view.driveCellMargin
                        width: frame.width - view.arrayBlockSideBorders
                        leftPadding: view.driveCellMargin / 2
                        rightPadding: view.driveCellMargin / 2
                        spacing: view.driveCellMargin
                        Repeater {
                            model: block.assigned
                            delegate: DiskView {
                                objectName: "assignedDisk" + modelData.id
                                enabled: false
                                diskID: modelData.id
                                diskSize: modelData.size
                                showDiskSize: view.showPdSize
                            }
                        }
                        Repeater {
                            model: block.spares
                            delegate: DiskView {
                                objectName: "dedicatedSpare" + modelData.id
                                enabled: false
                                isSpare: true
                                diskID: modelData.label
                                diskSize: modelData.size
                                showDiskSize: view.showPdSize
                            }
                        }
                    }
                }
            }
        }

        // Keeps the following cells off the line of a two-line block when they would not fit beside it.
        Item {
            objectName: "lineBreakFiller"
            visible: view.fillerShown
            width: view.fillerShown ? view.freePlaces * view.driveCellImplicitWidth : 0
            height: 1
        }

        Repeater {
            model: view.showGlobalSpareDrives ? view.globalSpares : []
            delegate: Column {
                objectName: "globalSpare" + modelData.id
                height: view.rowHeight + 10
                spacing: 10
                Text {
                    objectName: "spareCaption"
                    width: spareCell.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Spare")
                    color: AppStyle.grey13
                    font.family: AppFonts.latoLight
                    font.pixelSize: AppStyle.smallFontSize
                }
                DiskView {
                    id: spareCell
                    enabled: false
                    isSpare: true
                    diskID: modelData.label
                    diskSize: modelData.size
                    showDiskSize: view.showPdSize
                }
            }
        }
        Repeater {
            model: view.showNonAssignedDisabledDrives ? view.disabledFree : []
            delegate: DiskView {
                objectName: "disabledFree" + modelData.id
                height: view.rowHeight + 10
                enabled: false
                diskID: modelData.label
                diskSize: modelData.size
                showDiskSize: view.showPdSize
            }
        }
        Repeater {
            model: view.showNonAssignedDrives ? view.pickableFree : []
            delegate: DiskView {
                objectName: "freeDisk" + modelData.id
                height: view.rowHeight + 10
                diskID: modelData.label
                diskSize: modelData.size
                showDiskSize: view.showPdSize
                selectedByDefault: modelData.selected
                onSelectedChanged: view.setSelected(modelData.id, selected)
            }
        }
    }
}

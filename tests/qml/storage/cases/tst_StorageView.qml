import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import "qrc:/qml/Styles"
import "qrc:/qml/Controls"
import StorageTests 1.0

Item {
    id: root
    width: 900
    height: 700

    ListModel { id: disks }
    Component {
        id: cellComponent
        DiskView {}
    }
    Component {
        id: arrayListComponent
        TestListModel {}
    }

    Component {
        id: viewComponent
        StorageView {
            width: 900
            pdModel: disks
        }
    }

    TestCase {
        name: "StorageView"
        when: windowShown

        function disk(id, status, extra) {
            var row = { id: id, label: String(id), size: "4.0 TB", status: status, packageVDID: -1, selected: false }
            for (var key in extra)
                row[key] = extra[key]
            return row
        }
        function setDisks(rows) {
            disks.clear()
            for (var i = 0; i < rows.length; ++i)
                disks.append(rows[i])
        }
        function useDevice(subDevice) {
            AdapterListModel.currentItem = { subDevice: subDevice, maxPD: 8 }
        }
        function cleanup() {
            AdapterListModel.currentItem = null
            PackageVDListModel.setRows([])
            disks.clear()
        }
        function assignedRange(first, count) {
            var rows = []
            for (var id = first; id < first + count; ++id)
                rows.push(disk(id, EnumTypes.PDStatus_Assigned))
            return rows
        }
        function ids(from) {
            var list = []
            for (var id = 1; id <= from; ++id)
                list.push(id)
            return list
        }

        function test_blockWidthWrapsIntoTwoLines_data() {
            return [
                { tag: "7 cells on a 6-per-line device", device: EnumTypes.SubDevice_Kelvor_Pentvane, cells: 7, width: 324,
                  firstLine: 4 },
                { tag: "5 cells on the 8-bay model", device: EnumTypes.SubDevice_Kelvor_Octvane, cells: 5, width: 244,
                  firstLine: 3 },
                { tag: "4 cells on the 8-bay model stay on one line", device: EnumTypes.SubDevice_Kelvor_Octvane,
                  cells: 4, width: 324, firstLine: 4 },
                { tag: "14 cells on a 6-per-line device: two full lines", device: EnumTypes.SubDevice_Kelvor_Pentvane,
                  cells: 14, width: 484, firstLine: 6 },
                { tag: "3 cells on a 6-per-line device take a whole row", device: EnumTypes.SubDevice_Kelvor_Pentvane,
                  cells: 3, width: -1, firstLine: 0 }
            ]
        }
        function test_blockWidthWrapsIntoTwoLines(data) {
            useDevice(data.device)
            setDisks(assignedRange(1, data.cells))
            PackageVDListModel.setRows([{ id: 0, name: "Array", disks: ids(data.cells), targetDisks: [] }])
            var view = createTemporaryObject(viewComponent, root)
            var frame = findChild(view, "blockFrame")
            var width = data.width < 0 ? view.rowWidthMax : data.width
            compare(frame.width, width)
            verify(frame.mapToItem(view, frame.width, 0).x <= view.width, "the block stays inside the view")
            var first = findChild(view, "assignedDisk1")
            var last = findChild(view, "assignedDisk" + data.cells)
            compare(last.y > first.y, data.cells > view.driveCellInlineMax, "more cells than a line take two")
            // Every cell lies inside the frame's borders, with half a margin beside it.
            for (var id = 1; id <= data.cells; ++id) {
                var cell = findChild(view, "assignedDisk" + id)
                var left = cell.mapToItem(frame, 0, 0).x
                verify(left >= 2 + 5, "cell " + id + " starts at " + left)
                verify(left + cell.width <= frame.width - 2 - 5, "cell " + id + " ends at " + (left + cell.width))
            }
            if (data.firstLine) {
                // A full first line reaches the far margin: the frame is no wider than its cells.
                var end = findChild(view, "assignedDisk" + data.firstLine)
                compare(end.mapToItem(frame, end.width, 0).x, frame.width - 2 - 5)
                compare(findChild(view, "assignedDisk1").mapToItem(frame, 0, 0).x, 2 + 5)
            }
        }

        function test_octvaneLineMaximum() {
            useDevice(EnumTypes.SubDevice_Kelvor_Octvane)
            var view = createTemporaryObject(viewComponent, root)
            compare(view.driveCellInlineMax, 4)
            compare(view.rowWidthMax, 324)
            useDevice(EnumTypes.SubDevice_Kelvor_Hexvane)
            compare(view.driveCellInlineMax, 6)
            compare(view.rowWidthMax, root.width, "elsewhere the parent's width")
        }

        function test_disksGoToTheirGroups() {
            useDevice(EnumTypes.SubDevice_Kelvor_Octvane)
            setDisks([
                disk(1, EnumTypes.PDStatus_Assigned),
                disk(2, EnumTypes.PDStatus_MediaPatrol_Assigned),
                disk(3, EnumTypes.PDStatus_DedicatedSpareFree, { packageVDID: 0 }),
                disk(4, EnumTypes.PDStatus_DedicatedSpareFree, { packageVDID: 9 }),
                disk(5, EnumTypes.PDStatus_MediaPatrol),
                disk(6, EnumTypes.PDStatus_GlobalSpareFree),
                disk(7, EnumTypes.PDStatus_Assigned),
                disk(8, EnumTypes.PDStatus_Free)
            ])
            // Disk 7 is in the migration's target set but not yet in the array's disks.
            PackageVDListModel.setRows([{ id: 0, name: "Media <b>Vault</b>", disks: [1, 2], targetDisks: [1, 2, 7] }])
            var view = createTemporaryObject(viewComponent, root)
            verify(findChild(view, "assignedDisk1"))
            verify(findChild(view, "assignedDisk2"))
            verify(findChild(view, "assignedDisk7"), "a migrating array shows its assigned target disks")
            verify(findChild(view, "dedicatedSpare3"))
            compare(findChild(view, "dedicatedSpare4"), null, "another array's spare")
            var patrolSpare = findChild(view, "globalSpare5")
            verify(patrolSpare, "a disk under media patrol is a global spare")
            compare(findChild(patrolSpare, "spareCaption").text, "Spare")
            verify(findChild(view, "globalSpare6"))
            verify(findChild(view, "freeDisk8"))
            var name = findChild(view, "arrayName")
            compare(name.text, "Media <b>Vault</b>")
            compare(name.textFormat, Text.PlainText, "array names are never markup")
        }

        function test_statusGivenByItsKeyName() {
            // Rows copied from the C++ disk list carry the code as its key name.
            var list = createTemporaryObject(arrayListComponent, root)
            list.setRows([disk(1, "PDStatus_Free"), disk(2, "PDStatus_GlobalSpareFree")])
            var view = createTemporaryObject(viewComponent, root, { pdModel: list })
            verify(findChild(view, "freeDisk1"))
            verify(findChild(view, "globalSpare2"))
        }

        function test_diskCellInitialState_data() {
            return [
                { tag: "enabled", props: {}, state: "unselected", tint: AppStyle.greyPressed },
                { tag: "enabled, selected by default", props: { selectedByDefault: true }, state: "selected",
                  tint: AppStyle.blueRegular },
                { tag: "disabled", props: { enabled: false, selectedByDefault: true }, state: "disabled",
                  tint: AppStyle.greyRegular },
                { tag: "disabled, not interactive", props: { enabled: false, intercative: false }, state: "unselected",
                  tint: AppStyle.greyPressed }
            ]
        }
        function test_diskCellInitialState(data) {
            var cell = createTemporaryObject(cellComponent, root, data.props)
            compare(cell.state, data.state)
            verify(Qt.colorEqual(cell.tint, data.tint))
            compare(cell.selected, data.state === "selected")
        }

        // The drive picture of the cell, spare or not, from the program's resources. The software
        // renderer has no shader to tint it with: there the drive is drawn in the state's colour.
        function test_diskCellPicture_data() {
            return [
                { tag: "disk", spare: false, picture: "qrc:///resources/icons/Drive.svg" },
                { tag: "spare", spare: true, picture: "qrc:///resources/icons/Drive_spare.png" }
            ]
        }
        function test_diskCellPicture(data) {
            var cell = createTemporaryObject(cellComponent, root, { isSpare: data.spare })
            var picture = findChild(cell, "drivePicture")
            compare(String(picture.source), data.picture)
            tryCompare(picture, "status", Image.Ready)
            compare(picture.width, 70)
            compare(picture.height, 48)
            // The tile is the drive alone: its size sits at the tile's bottom, inside the picture.
            compare(cell.implicitWidth, 70)
            compare(cell.implicitHeight, 48)
            var size = findChild(cell, "diskSize")
            var bottom = size.mapToItem(cell, 0, size.height).y
            compare(bottom, 48 - 2)
            compare(size.mapToItem(cell, 0, 0).x, 4)
            compare(size.font.pixelSize, AppStyle.smallerThanSmallFontSize)
            // The number is centred across the drive and in the part above the size text.
            var number = findChild(cell, "diskNumber")
            compare(number.mapToItem(cell, number.width / 2, 0).x, 35)
            fuzzyCompare(number.mapToItem(cell, 0, number.height / 2).y, size.mapToItem(cell, 0, 0).y / 2, 0.5)
            // Without shaders the tint draws nothing: the picture shows as it is, framed in the
            // state's colour.
            var software = GraphicsInfo.api === GraphicsInfo.Software
            compare(findChild(cell, "driveTint").visible, !software)
            compare(picture.visible, software)
            var frame = findChild(cell, "stateFrame")
            compare(frame.visible, software)
            compare(String(frame.border.color), String(AppStyle.greyPressed), "an unselected cell")
        }

        // The free cells are made when the view is and when the list's row count changes: a new
        // list of allowed disks takes effect then.
        function test_freeCellsFollowTheRowCountOnly() {
            setDisks([disk(1, EnumTypes.PDStatus_Free), disk(2, EnumTypes.PDStatus_Free)])
            var view = createTemporaryObject(viewComponent, root, { pdAvailableNoAssignedIdList: [2] })
            view.pdAvailableNoAssignedIdList = [1, 2]
            verify(findChild(view, "disabledFree1"), "the cells stay as they were made")
            compare(findChild(view, "freeDisk1"), null)
            disks.append(disk(3, EnumTypes.PDStatus_Free))
            tryVerify(function () { return findChild(view, "freeDisk1") !== null }, 1000, "remade with the new list")
            verify(findChild(view, "disabledFree3"), "disk 3 is not in the allowed list")
            compare(findChild(view, "freeDisk3"), null)
        }

        function test_allowedListGatesPicking() {
            setDisks([disk(1, EnumTypes.PDStatus_Free), disk(2, EnumTypes.PDStatus_Free)])
            var view = createTemporaryObject(viewComponent, root, { pdAvailableNoAssignedIdList: [2] })
            var blocked = findChild(view, "disabledFree1")
            var allowed = findChild(view, "freeDisk2")
            verify(blocked && !blocked.enabled)
            compare(blocked.state, "disabled")
            compare(findChild(view, "freeDisk1"), null)
            mouseClick(blocked)
            compare(blocked.state, "disabled", "a disabled cell ignores clicks")
            compare(disks.get(0).selected, false)
            mouseClick(allowed)
            verify(allowed.selected)
            compare(disks.get(1).selected, true, "the choice goes back into the disk list")
        }

        function test_clickingTwiceDeselectsAndKeepsTheCell() {
            setDisks([disk(1, EnumTypes.PDStatus_Free, { selected: true })])
            var view = createTemporaryObject(viewComponent, root)
            var cell = findChild(view, "freeDisk1")
            verify(cell.selected, "starts as the row says")
            mouseClick(cell)
            compare(disks.get(0).selected, false)
            mouseClick(cell)
            compare(disks.get(0).selected, true)
            mouseDoubleClickSequence(cell)
            compare(disks.get(0).selected, true, "a double click is two toggles")
            compare(findChild(view, "freeDisk1"), cell, "writing the choice back does not rebuild the free cells")
            mouseClick(cell)
            compare(disks.get(0).selected, false)
            compare(cell.state, "unselected")
        }

        function test_switchesHideGroups() {
            setDisks([disk(1, EnumTypes.PDStatus_Assigned), disk(2, EnumTypes.PDStatus_GlobalSpareFree),
                      disk(3, EnumTypes.PDStatus_Free)])
            PackageVDListModel.setRows([{ id: 0, name: "A", disks: [1], targetDisks: [] }])
            var view = createTemporaryObject(viewComponent, root, { showArrays: false, showGlobalSpareDrives: false,
                                                                     showNonAssignedDrives: false })
            compare(findChild(view, "assignedDisk1"), null)
            compare(findChild(view, "globalSpare2"), null)
            compare(findChild(view, "freeDisk3"), null)
        }

        function test_currentArrayShownAlone() {
            setDisks(assignedRange(1, 4))
            PackageVDListModel.setRows([{ id: 0, name: "A", disks: [1, 2], targetDisks: [] },
                                        { id: 1, name: "B", disks: [3, 4], targetDisks: [] }])
            var one = createTemporaryObject(arrayListComponent, root)
            one.setRows([{ id: 1, name: "B", disks: [3, 4], targetDisks: [] }])
            var view = createTemporaryObject(viewComponent, root, { currentArrayModel: one })
            verify(findChild(view, "assignedDisk3"))
            compare(findChild(view, "assignedDisk1"), null)
        }

        // Five cells on the 8-bay model: lines of 3 and 2, one place left beside the block.
        function test_fillerMovesSparesOffATwoLineBlock_data() {
            return [
                { tag: "a spare and a free disk", following: [EnumTypes.PDStatus_GlobalSpareFree, EnumTypes.PDStatus_Free],
                  allowed: undefined, filler: true },
                { tag: "a spare and a disabled free disk",
                  following: [EnumTypes.PDStatus_GlobalSpareFree, EnumTypes.PDStatus_Free], allowed: [], filler: true },
                { tag: "two disabled free disks", following: [EnumTypes.PDStatus_Free, EnumTypes.PDStatus_Free],
                  allowed: [], filler: true },
                { tag: "disabled free disks hidden", following: [EnumTypes.PDStatus_Free, EnumTypes.PDStatus_Free],
                  allowed: [], props: { showNonAssignedDisabledDrives: false }, filler: false },
                { tag: "one spare alone", following: [EnumTypes.PDStatus_GlobalSpareFree], allowed: undefined, filler: false }
            ]
        }
        function test_fillerMovesSparesOffATwoLineBlock(data) {
            useDevice(EnumTypes.SubDevice_Kelvor_Octvane)
            var rows = assignedRange(1, 5)
            for (var i = 0; i < data.following.length; ++i)
                rows.push(disk(6 + i, data.following[i]))
            setDisks(rows)
            PackageVDListModel.setRows([{ id: 0, name: "A", disks: ids(5), targetDisks: [] }])
            var props = { pdAvailableNoAssignedIdList: data.allowed }
            for (var key in data.props)
                props[key] = data.props[key]
            var view = createTemporaryObject(viewComponent, root, props)
            verify(view.lastBlockTwoLines)
            compare(view.lastArrayHalfCount, 3)
            var filler = findChild(view, "lineBreakFiller")
            compare(filler.visible, data.filler)
            compare(filler.width, data.filler ? 70 : 0)
            if (!data.filler)
                return
            var block = findChild(view, "blockFrame")
            var next = findChild(view, (data.following[0] === EnumTypes.PDStatus_GlobalSpareFree ? "globalSpare"
                                        : data.allowed ? "disabledFree" : "freeDisk") + 6)
            verify(next.mapToItem(view, 0, 0).y >= block.mapToItem(view, 0, block.height).y,
                   "the cells that follow start below the block")
        }

        function test_fillerFollowsTheRowCount() {
            useDevice(EnumTypes.SubDevice_Kelvor_Octvane)
            var rows = assignedRange(1, 5)
            rows.push(disk(6, EnumTypes.PDStatus_GlobalSpareFree))
            rows.push(disk(7, EnumTypes.PDStatus_Free))
            setDisks(rows)
            PackageVDListModel.setRows([{ id: 0, name: "A", disks: ids(5), targetDisks: [] }])
            var view = createTemporaryObject(viewComponent, root)
            var filler = findChild(view, "lineBreakFiller")
            verify(filler.visible)
            disks.remove(6)
            verify(!filler.visible, "one spare fits beside the block")
        }
    }
}

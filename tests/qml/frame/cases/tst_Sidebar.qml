import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import FrameFakes 1.0

// The sidebar over the real main screen: which overview page stands for the device's state, which
// entries show, and when pages are (re)loaded.
MainWindowTestCase {
    id: testCase
    name: "Sidebar"

    function sidebar() { return window.sidebar }
    function pageName() { return fileName(sidebar().pageLoader.source) }
    function device(props) {
        AdapterListModel.setAdapters([Object.assign({ serial: "D1", subDevice: EnumTypes.SubDevice_Kelvor_Pentvane }, props || {})])
    }
    function managementRowsShown() {
        var shown = []
        for (var i = 0; i < 4; ++i) {
            if (findChild(sidebar(), "managementRow" + i).visible)
                shown.push(i)
        }
        return shown
    }

    function test_overviewPageRule_data() {
        return [
            { tag: "no device", connected: false, locked: true, idle: true, outOfDate: true, arrays: 3,
              page: "PageOverviewRescan.qml" },
            { tag: "locked and idle: locked wins", connected: true, locked: true, idle: true, outOfDate: true, arrays: 3,
              page: "PageOverviewDeviceEncrypted.qml" },
            { tag: "idle", connected: true, locked: false, idle: true, outOfDate: true, arrays: 3,
              page: "PageOverviewLowPower.qml" },
            { tag: "firmware out of date", connected: true, locked: false, idle: false, outOfDate: true, arrays: 3,
              page: "PageOverviewFirmwareOutOfDate.qml" },
            { tag: "arrays present", connected: true, locked: false, idle: false, outOfDate: false, arrays: 1,
              page: "PageOverview.qml" },
            { tag: "no array", connected: true, locked: false, idle: false, outOfDate: false, arrays: 0,
              page: "PageOverviewEmpty.qml" }
        ]
    }
    function test_overviewPageRule(data) {
        openWindow()
        compare(fileName(sidebar().overviewPageFor(data.connected, data.locked, data.idle, data.outOfDate, data.arrays)),
                data.page)
    }

    function test_aGroupOpenAtStartShowsAtOnceAndLaterChangesFade() {
        openWindow()
        var management = findChild(sidebar(), "managementGroup")
        verify(management.expanded)
        compare(findChild(management, "content").opacity, 1, "no fade-in while the window first shows")
        management.expanded = false
        tryCompare(findChild(management, "content"), "opacity", 0)
        management.expanded = true
        verify(findChild(management, "content").opacity < 1, "a change the user makes fades in")
        tryCompare(findChild(management, "content"), "opacity", 1)
    }

    function test_noDevice() {
        openWindow()
        compare(pageName(), "PageOverviewRescan.qml")
        verify(findChild(sidebar(), "overviewButton").visible)
        verify(findChild(sidebar(), "overviewButton").selected)
        verify(!findChild(sidebar(), "arraysGroup").visible)
        verify(!findChild(sidebar(), "globalSpareGroup").visible)
        verify(!findChild(sidebar(), "freeDisksGroup").visible)
        compare(managementRowsShown(), [1, 3])
    }

    function test_entriesByDeviceKind() {
        device()
        openWindow()
        compare(pageName(), "PageOverviewEmpty.qml")
        verify(findChild(sidebar(), "arraysGroup").visible)
        compare(managementRowsShown(), [0, 1, 2, 3])
        ActualVersionHelper.raidFirmwareOutOfDate = true
        compare(pageName(), "PageOverviewFirmwareOutOfDate.qml", "the overview follows the firmware state")
        verify(!findChild(sidebar(), "arraysGroup").visible)
        compare(managementRowsShown(), [1, 3])
        ActualVersionHelper.raidFirmwareOutOfDate = false

        AdapterListModel.currentItem = AdapterListModel.makeItem({ serial: "D2", subDevice: EnumTypes.SubDevice_Kelvor_Birch })
        verify(findChild(sidebar(), "bivaneArrayButton").visible)
        verify(!findChild(sidebar(), "overviewButton").visible)
        verify(!findChild(sidebar(), "arraysGroup").visible)
        verify(!findChild(sidebar(), "freeDisksGroup").visible)
        compare(findChild(sidebar(), "bivaneArrayButton").caption, "Array")
        verify(findChild(sidebar(), "bivaneArrayButton").selected, "an overview page is shown")
        PackageVDListModel.currentItem = Qt.createQmlObject("import QtQuick 2.15; QtObject { property int id: 0; property string name: 'Mirror' }", testCase)
        compare(findChild(sidebar(), "bivaneArrayButton").caption, "Mirror")
    }

    function test_stateChangesReplaceAnyPage() {
        device()
        openWindow()
        sidebar().openPageDeviceSettings()
        compare(pageName(), "PageSettings.qml")
        PackageVDListModel.setArrays([{ id: 0, name: "A", targetDisks: [], disks: [0, 1], spareDisks: [] }])
        compare(pageName(), "PageOverview.qml", "a new array brings the overview back")
        sidebar().openPageApplicationSettings()
        AdapterListModel.currentItem.lowPowerMode = true
        compare(pageName(), "PageOverviewLowPower.qml")
        AdapterListModel.currentItem.encrypted = true
        compare(pageName(), "PageOverviewDeviceEncrypted.qml")
        sidebar().openPageUpdates()
        AdapterListModel.newAdapterSelected()
        compare(pageName(), "PageOverviewDeviceEncrypted.qml")
    }

    function test_openersReloadOnlyWhenNeeded() {
        device()
        openWindow()
        sidebar().openPageArray(0)
        var page = sidebar().pageLoader.item
        compare(page.modelIndex, 0)
        verify(findChild(sidebar(), "arraysGroup").expanded)
        sidebar().openPageArray(0)
        compare(sidebar().pageLoader.item, page, "the same array is not reloaded")
        sidebar().openPageArray(0, true)
        verify(sidebar().pageLoader.item !== page, "forced, it is")
        sidebar().openPageArray(1)
        compare(sidebar().pageLoader.item.modelIndex, 1)

        sidebar().openPageFreeDisk(3)
        compare(pageName(), "PageDisk.qml")
        page = sidebar().pageLoader.item
        verify(findChild(sidebar(), "freeDisksGroup").expanded)
        sidebar().openPageGlobalSpare(3)
        compare(sidebar().pageLoader.item, page)
        verify(findChild(sidebar(), "globalSpareGroup").expanded)
        sidebar().openPageAssignedDisk(4)
        compare(sidebar().pageLoader.item.modelIndex, 4)

        sidebar().openPageNotification()
        page = sidebar().pageLoader.item
        sidebar().openPageNotification()
        compare(sidebar().pageLoader.item, page)
        sidebar().openPageNotification(true)
        verify(sidebar().pageLoader.item !== page)
        compare(pageName(), "PageNotifications.qml")
    }

    function test_managementRowClicksOpenTheirPages() {
        device()
        openWindow()
        var pages = ["PageSettings.qml", "PageApplicationSettings.qml", "PageNotifications.qml", "PageUpdates.qml"]
        for (var i = 0; i < 4; ++i) {
            var row = findChild(sidebar(), "managementRow" + i)
            mouseClick(row)
            compare(pageName(), pages[i])
            verify(row.selected)
        }
        // An index past the four pages warns and leaves the page as it is.
        qmlWarnings.ignore("Can't determine managementSidebarButtonComponent index and page loader source!")
        sidebar().openManagementPage(4)
        compare(pageName(), "PageUpdates.qml")
    }

    function captions(group) {
        var texts = []
        for (var i = 0; i < findChild(group, "content").children.length; ++i) {
            var child = findChild(group, "content").children[i]
            if (child.caption !== undefined)
                texts.push(child.caption)
        }
        return texts
    }

    // Each entry opens the disk list's row its filter maps it to, which is never its own row.
    function test_diskEntriesAreNumberedByTheDiskIdAndOpenTheirOwnDisk() {
        device()
        PackageVDListModel.setArrays([{ id: 0, name: "Media", targetDisks: [], disks: [0, 1], spareDisks: [3] }])
        openWindow()
        findChild(sidebar(), "arraysGroup").expanded = true
        var arrayEntry = findChild(findChild(sidebar(), "arraysGroup"), "content").children[0]
        compare(arrayEntry.caption, "Media")
        arrayEntry.expanded = true
        arrayEntry.contentModel.setDisks([{ id: 0, model: "QLT Archive 4000", isDedicatedSpare: false, sourceRow: 2 },
                                          { id: 3, model: "QLT Archive 4000", isDedicatedSpare: true, sourceRow: 5 }])
        compare(captions(arrayEntry), ["Disk 0", "Disk 3 (spare)"])

        var spares = findChild(sidebar(), "globalSpareGroup")
        spares.expanded = true
        spares.contentModel.setDisks([{ id: 12, model: "QLT Swift SSD 2000", sourceRow: 9 }])
        compare(captions(spares), ["Disk 12"])
        compare(spares.headerCaption, "GLOBAL SPARE")
        spares.contentModel.setDisks([{ id: 12, model: "QLT", sourceRow: 9 }, { id: 13, model: "QLT", sourceRow: 11 }])
        compare(spares.headerCaption, "GLOBAL SPARES")

        var free = findChild(sidebar(), "freeDisksGroup")
        free.expanded = true
        free.contentModel.setDisks([{ id: 5, model: "QLT", sourceRow: 7 }])
        compare(captions(free), ["Disk 5"])

        var clicks = [[arrayEntry, 1, 5], [spares, 1, 11], [free, 0, 7]]
        for (var i = 0; i < clicks.length; ++i) {
            var group = clicks[i][0]
            tryCompare(findChild(group, "content"), "opacity", 1)
            waitForRendering(window.contentItem)
            var entries = []
            for (var c = 0; c < findChild(group, "content").children.length; ++c) {
                if (findChild(group, "content").children[c].caption !== undefined)
                    entries.push(findChild(group, "content").children[c])
            }
            mouseClick(entries[clicks[i][1]])
            compare(pageName(), "PageDisk.qml", entries[clicks[i][1]].caption)
            compare(sidebar().pageLoader.item.modelIndex, clicks[i][2], entries[clicks[i][1]].caption)
        }
    }

    // An array opens when the page shows one of its disks.
    function test_anArrayOpensWhenThePageShowsOneOfItsDisks() {
        device()
        PackageVDListModel.setArrays([{ id: 0, name: "Media", targetDisks: [], disks: [0, 1], spareDisks: [] }])
        openWindow()
        findChild(sidebar(), "arraysGroup").expanded = true
        var arrayEntry = findChild(findChild(sidebar(), "arraysGroup"), "content").children[0]
        arrayEntry.contentModel.setDisks([{ id: 0, model: "QLT", isDedicatedSpare: false, sourceRow: 2 },
                                          { id: 1, model: "QLT", isDedicatedSpare: false, sourceRow: 3 }])
        verify(!arrayEntry.expanded)
        PDListModel.currentItem = Qt.createQmlObject("import QtQuick 2.15; QtObject { property int id: 5 }", testCase)
        sidebar().openPageFreeDisk(7)
        verify(!arrayEntry.expanded, "another array's or a free disk leaves it closed")
        PDListModel.currentItem = Qt.createQmlObject("import QtQuick 2.15; QtObject { property int id: 1 }", testCase)
        sidebar().openPageAssignedDisk(3)
        verify(arrayEntry.expanded)
        compare(captions(arrayEntry), ["Disk 0", "Disk 1"])
        PDListModel.currentItem = null
    }

    // The sidebar is as wide as its widest entry, however long: an array's name or a disk row of a
    // closed group counts, and every caption shows whole.
    function test_widthFollowsTheWidestEntry_data() {
        return [
            { tag: "short names: the fixed entries decide", name: "Media", row: "" },
            { tag: "a long array name", name: "Media library of the photo studio, second floor", row: "" },
            { tag: "a disk row of a closed array", name: "Media", row: "Disk 1" }
        ]
    }
    function test_widthFollowsTheWidestEntry(data) {
        device()
        PackageVDListModel.setArrays([{ id: 0, name: data.name, targetDisks: [], disks: [0, 1], spareDisks: [] }])
        openWindow()
        var bar = sidebar()
        var arrays = findChild(bar, "arraysGroup")
        verify(!arrays.expanded)
        var arrayEntry = findChild(arrays, "content").children[0]
        compare(arrayEntry.caption, data.name)
        var before = bar.implicitWidth
        if (data.row) {
            // A disk with a long caption: wider than the array's name and the fixed entries.
            arrayEntry.contentModel.setDisks([{ id: 1234567, model: "QLT", isDedicatedSpare: true, sourceRow: 2 }])
            verify(!arrayEntry.expanded)
            verify(bar.implicitWidth > before, "a closed array's disk row widens the sidebar")
            compare(arrayEntry.implicitWidth, arrayEntry.rowIndent + arrayEntry.content.children[0].implicitWidth)
        }
        var fixed = Math.max(findChild(bar, "overviewButton").implicitWidth,
                             findChild(bar, "managementGroup").implicitWidth,
                             findChild(bar, "freeDisksGroup").implicitWidth,
                             findChild(bar, "globalSpareGroup").implicitWidth)
        compare(bar.implicitWidth, Math.max(fixed, arrays.implicitWidth))
        verify(arrays.implicitWidth >= arrayEntry.implicitWidth, "the closed group counts its rows")
        var caption = findChild(findChild(arrayEntry, "header"), "caption")
        verify(caption.implicitWidth > 0)
        if (data.name.length > 20)
            verify(bar.implicitWidth > 260, "no cap on the width: " + bar.implicitWidth)
        arrays.expanded = true
        compare(bar.implicitWidth, Math.max(fixed, arrays.implicitWidth), "opening a group does not widen it")
        tryCompare(findChild(arrays, "content"), "opacity", 1)
        waitForRendering(window.contentItem)
        compare(bar.width, Math.max(200, bar.implicitWidth))
        var right = caption.mapToItem(bar, caption.implicitWidth, 0).x
        verify(right <= bar.width - 9 - 12, "the name ends before the arrow: " + right + " of " + bar.width)
        compare(caption.width, caption.implicitWidth, "the name shows whole")
    }

    function test_globalSpareHeader() {
        openWindow()
        compare(sidebar().globalSparesHeader(1), "GLOBAL SPARE")
        compare(sidebar().globalSparesHeader(0), "GLOBAL SPARE")
        compare(sidebar().globalSparesHeader(2), "GLOBAL SPARES")
    }
}

import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10
import UserPaths 1.0

// Where each entry of the window leads, over the demo machine: arrays "Media" (disks 1-4) and
// "Projects" (disks 5 and 6), disk 7 the global spare, disk 8 free. Every entry of the sidebar, every
// overview row and every place a wizard returns to must show the very item it stands for: the page
// is read back for the name or disk number it shows, not for the file it loaded. The tests run in
// the order of their names; the last ones change the machine.
TestCase {
    id: testCase
    name: "Navigation"
    when: windowShown

    property var window: null

    function fileName(url) { return String(url).replace(/^.*\//, "") }
    function sidebar() { return window.sidebar }
    function page() { return window.sidebar.pageLoader.item }
    function wizard() { return window.wizardLoader.item }
    function pageName() { return fileName(sidebar().pageLoader.source) }
    function drawn() { wait(20) }
    function later() { verify(TestClock.advanceSeconds(2)) }
    function pollEvents() {
        NotificationReceiver.fetchAllEvents()
        wait(0)
    }
    function settled(dialog) {
        verify(dialog)
        dialog.animatedResizing = false
        tryVerify(function () { return !dialog.animationRunning })
        drawn()
        return dialog
    }

    // What the open page shows of its item: the array's name, or the disk's title.
    function shownArray() {
        compare(pageName(), "PageArray.qml")
        return page().nameField.text
    }
    function shownDisk() {
        compare(pageName(), "PageDisk.qml")
        return findChild(page(), "diskTitle").text
    }

    function inSidebarView(item) {
        var flick = item.parent
        while (flick && flick.contentY === undefined)
            flick = flick.parent
        var y = item.mapToItem(flick, 0, 0).y
        if (y < 0 || y + item.height > flick.height) {
            flick.contentY = Math.max(0, Math.min(flick.contentY + y - 10, flick.contentHeight - flick.height))
            drawn()
        }
    }
    function expand(group) {
        if (!group.expanded) {
            inSidebarView(findChild(group, "header"))
            mouseClick(findChild(group, "header"))
        }
        verify(group.expanded)
        tryCompare(findChild(group, "content"), "opacity", 1)
        drawn()
    }
    // The entries of a sidebar group (or an array's disks), by caption.
    function entries(group) {
        var found = []
        var children = findChild(group, "content").children
        for (var i = 0; i < children.length; ++i) {
            if (children[i].caption !== undefined && children[i].visible)
                found.push(children[i])
        }
        return found
    }
    function entryNamed(group, caption) {
        var all = entries(group)
        for (var i = 0; i < all.length; ++i) {
            if (all[i].caption === caption)
                return all[i]
        }
        fail("no sidebar entry " + caption + " among " + all.map(function (e) { return e.caption }))
    }
    function click(item) {
        inSidebarView(item)
        mouseClick(item)
    }
    function arrayEntry(name) {
        expand(findChild(sidebar(), "arraysGroup"))
        return entryNamed(findChild(sidebar(), "arraysGroup"), name)
    }
    // The disks listed under an array, opened.
    function arrayDisks(name) {
        var entry = arrayEntry(name)
        if (!entry.expanded) {
            inSidebarView(entry.arrow)
            mouseClick(entry.arrow)
        }
        verify(entry.expanded)
        tryCompare(entry.content, "opacity", 1)
        drawn()
        return entry
    }
    function openOverview() {
        click(findChild(sidebar(), "overviewButton"))
        compare(pageName(), "PageOverview.qml")
        drawn()
    }
    function overviewRow(name) {
        for (var i = 0; i < PackageVDListModel.count; ++i) {
            var row = findChild(page(), "arrayRow" + i)
            if (row && row.row.name === name)
                return row
        }
        fail("no overview row " + name)
    }
    function rowMenuAction(name, action) {
        openOverview()
        var row = overviewRow(name)
        mouseClick(findChild(row, "actionArea"))
        verify(row.actionMenu.dropDown.showing)
        drawn()
        var entry = findChild(row.actionMenu.dropDown, action) || findChild(row, action)
        verify(entry, "menu entry " + action)
        mouseClick(entry)
        return settled(wizard())
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: 1200, height: 800 })
        waitForRendering(window.contentItem)
        // The back end starts behind the window's first frame.
        tryVerify(function () { return window.screenLoader.item !== null }, 5000, "the back end starts")
        window.update()
        waitForRendering(window.contentItem)
        tryVerify(function () { return PackageVDListModel.count === 2 }, 5000, "the demo arrays are read")
        window.mailServerCheckDelay.running = false
        findChild(window.mailServerCheckDelay, "delayClock").startedAt = 0
        window.delayedStartupCheck()
        while (window.popupLoader.item) {
            window.popupLoader.closePopup()
            wait(0)
        }
    }
    function cleanupTestCase() {
        if (window) {
            window.close()
            window.destroy()
        }
    }

    function test_1_sidebarEntries_data() {
        return [
            { tag: "array Media", group: "arrays", entry: "Media", shows: "Media" },
            { tag: "array Projects", group: "arrays", entry: "Projects", shows: "Projects" },
            { tag: "disk 1 of Media", array: "Media", entry: "Disk 1", shows: "Disk 1" },
            { tag: "disk 4 of Media", array: "Media", entry: "Disk 4", shows: "Disk 4" },
            { tag: "disk 5 of Projects", array: "Projects", entry: "Disk 5", shows: "Disk 5" },
            { tag: "disk 6 of Projects", array: "Projects", entry: "Disk 6", shows: "Disk 6" },
            { tag: "global spare", group: "globalSpare", entry: "Disk 7", shows: "Disk 7 (Global spare)" },
            { tag: "free disk", group: "freeDisks", entry: "Disk 8", shows: "Disk 8" }
        ]
    }
    // Each entry is clicked after a page of another item, so a page that stays proves nothing.
    function test_1_sidebarEntries(data) {
        openOverview()
        if (data.group === "arrays") {
            click(findChild(arrayEntry(data.entry), "header"))
            compare(shownArray(), data.shows)
            compare(PackageVDListModel.currentItem.name, data.shows)
            return
        }
        var group = data.array ? arrayDisks(data.array) : findChild(sidebar(), data.group + "Group")
        if (!data.array)
            expand(group)
        var entry = entryNamed(group, data.entry)
        click(entry)
        compare(shownDisk(), data.shows)
        compare("Disk " + PDListModel.currentItem.id, data.entry)
        verify(entry.selected, "the entry shows as the one open")
    }

    function test_2_overviewRows_data() {
        return [ { tag: "Media", name: "Media" }, { tag: "Projects", name: "Projects" } ]
    }
    function test_2_overviewRows(data) {
        openOverview()
        mouseDoubleClick(overviewRow(data.name))
        compare(shownArray(), data.name)
    }

    // The manage dialog's spare, opened from an overview row, returns to that row's array page: the
    // first row as the second. The second leaves disk 8 the spare of Projects for what follows.
    function test_3_addSpareReturnsToTheArray_data() {
        return [ { tag: "first row", name: "Media", row: 0 }, { tag: "second row", name: "Projects", row: 1 } ]
    }
    function test_3_addSpareReturnsToTheArray(data) {
        openOverview()
        compare(overviewRow(data.name).rowIndex, data.row, "the overview's row of " + data.name)
        var dialog = rowMenuAction(data.name, "addSpare")
        var addSpare = dialog.currentPage
        compare(addSpare.objectName, "addSparePhase")
        var disk = findChild(addSpare.storageView, "freeDisk8")
        verify(disk, "free disk 8")
        mouseClick(disk)
        later()
        mouseClick(addSpare.rightButton)
        compare(wizard(), null)
        compare(shownArray(), data.name, "from the overview: the array's own page")
        pollEvents()
        tryVerify(function () {
            var spares = PackageVDListModel.currentItem.spareDisks
            return spares && spares.length === 1 && spares[0] === 8
        }, 5000, "disk 8 is the spare of " + data.name)
        if (data.name !== "Projects")
            freeDisk(8)
    }
    Component {
        id: freeCommand
        FreePD {}
    }
    // Disk 8 free again, as the device tells it.
    function freeDisk(id) {
        var command = freeCommand.createObject(testCase, { diskID: id })
        later()
        compare(App.execCommand(command), EnumTypes.Error_NoError)
        command.destroy()
        pollEvents()
        tryVerify(function () {
            for (var row = 0; row < PDListModel.count; ++row) {
                if (PDListModel.get(row, "id") === id)
                    return PDListModel.get(row, "isFree")
            }
            return false
        }, 5000, "disk " + id + " is free again")
    }

    // The disk page's spare actions each open the same disk again in its new place.
    function applyOnDiskPage(option, choose) {
        var diskPage = page()
        var radio = findChild(diskPage, option)
        verify(radio.enabled && radio.visible, option)
        // Choosing the option is the disk page tests' matter; here it is where Apply leads.
        radio.checked = true
        if (choose)
            choose(diskPage)
        later()
        mouseClick(diskPage.applyButton)
    }
    function test_4_diskPageSpareActionsReturnToTheDisk() {
        // The dedicated spare, released: the free disk's page of disk 8.
        var projects = arrayDisks("Projects")
        tryVerify(function () {
            return entries(projects).some(function (entry) { return entry.caption === "Disk 8 (spare)" })
        }, 5000, "the sidebar lists disk 8 as the spare of Projects")
        click(entryNamed(projects, "Disk 8 (spare)"))
        compare(shownDisk(), "Disk 8 (spare)")
        applyOnDiskPage("removeSpareOption")
        var confirm = settled(wizard())
        compare(confirm.objectName, "removeDiskAsSpareWizard")
        mouseClick(confirm.currentPage.rightButton)
        tryCompare(testCase, "wizardOpen", false)
        pollEvents()
        tryVerify(function () { return pageName() === "PageDisk.qml" && shownDisk() === "Disk 8" }, 5000,
                  "the free disk's page of disk 8")
        compare(PDListModel.currentItem.id, 8)

        // Made the global spare from its page: the global spare's page of disk 8.
        applyOnDiskPage("addSpareOption", function (diskPage) {
            var global = diskPage.spareEntries.length - 1
            verify(diskPage.spareEntries[global].global, "the last choice is the global spare")
            diskPage.spareChoice = global
        })
        tryVerify(function () { return pageName() === "PageDisk.qml" && shownDisk() === "Disk 8 (Global spare)" },
                  5000, "the global spare's page of disk 8")
        pollEvents()
        verify(entryNamed(findChild(sidebar(), "globalSpareGroup"), "Disk 8"))
    }
    readonly property bool wizardOpen: window !== null && window.wizardLoader.item !== null

    // Deleting, from the overview row or from the array's page, returns to the overview.
    function test_5_deleteReturnsToTheOverview() {
        var dialog = rowMenuAction("Projects", "delete")
        compare(dialog.currentPage.objectName, "deleteArrayPhase")
        compare(dialog.title, "Delete Projects")
        later()
        mouseClick(dialog.currentPage.rightButton)
        compare(wizard(), null)
        tryCompare(PackageVDListModel, "count", 1)
        compare(pageName(), "PageOverview.qml")
        pollEvents()
    }
}

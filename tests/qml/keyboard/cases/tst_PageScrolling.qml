import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import KeyboardTest 1.0

// The demo machine in the window at its smallest size: what is not a control comes into sight by
// the keys that move a page (PageUp, PageDown, the arrows, Home and End) when no control takes
// them, on a page as in a dialog or popup over it, and a tab opened with the mouse shows its top
// with no keyboard ring.
KeyboardWindow {
    name: "PageScrolling"
    machine: "demo.json"

    function page() { return window.sidebar.pageLoader.item }
    function itemNamed(item, name) {
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = itemNamed(item.children[i], name)
            if (found)
                return found
        }
        return null
    }
    // The shown text item inside `item` that reads `text`.
    function textItem(item, text) {
        if (item.visible && item.text === text && item.contentWidth !== undefined)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = textItem(item.children[i], text)
            if (found)
                return found
        }
        return null
    }
    // The flickable of a page or tab made by ScrollablePage.
    function flickableOf(scrollablePage) {
        verify(scrollablePage && scrollablePage.flickable, "a scrolling page: " + scrollablePage)
        return scrollablePage.flickable
    }
    function atTop(flickable) { return Math.abs(flickable.contentY - flickable.originY) < 0.5 }
    function atBottom(flickable) {
        return Math.abs(flickable.contentY - (flickable.originY + flickable.contentHeight - flickable.height)) < 0.5
    }
    function open(opener, file) {
        opener()
        tryVerify(function () { return fileName(window.sidebar.pageLoader.source) === file }, 5000, file)
        tryCompare(window.sidebar.pageLoader, "status", Loader.Ready)
        waitForRendering(window.contentItem)
    }
    function diskRowWithSmart() {
        for (var i = 0; i < PDListModel.count; ++i) {
            if (PDListModel.get(i, "isAssigned") === true && PDListModel.get(i).pdSmart)
                return i
        }
        fail("a disk of an array with SMART data")
    }
    // The SMART link of the first disk with SMART data in an array's table of disks.
    function smartLinkOf(arrayDisks) {
        tryVerify(function () { return arrayDisks.diskRows.count > 0 }, 5000, "the array's disks")
        for (var i = 0; i < arrayDisks.diskRows.count; ++i) {
            var row = itemNamed(arrayDisks, "diskRow" + i)
            if (row && row.smartLink.visible && row.smartLink.enabled)
                return row.smartLink
        }
        fail("a disk of the array with SMART data")
    }
    // A click on a tab's title, where the user clicks.
    function clickTab(tabs, title) {
        var caption = textItem(tabs, title)
        verify(caption, "a tab " + title)
        mouseClick(caption)
        waitForRendering(window.contentItem)
    }
    // A click on the page where there is no control: the keyboard stays where it was.
    function clickOnNothing() {
        mouseClick(page(), page().width - 5, 5)
    }

    // The Details tab of a disk and the Maintenance tab of an array, opened with the mouse, show
    // their tops and no ring: the mouse gives no control the keyboard.
    function test_1_aTabOpenedWithTheMouseShowsItsTopWithoutARing() {
        open(function () { window.sidebar.openPageAssignedDisk(diskRowWithSmart()) }, "PageDisk.qml")
        compare(page().tabs.currentIndex, 0)
        clickTab(page().tabs, "Details")
        compare(page().tabs.currentIndex, 1, "the click shows the Details tab")
        var details = flickableOf(itemNamed(page(), "diskDetails"))
        verify(details.contentHeight > details.height, "the details are taller than the window shows")
        verify(atTop(details), "the tab shows its top: " + details.contentY)
        compare(focusRingShown(root()), null, "no keyboard ring after a click")
        compare(outOfSight(itemNamed(page(), "diskTitle")), "")
        snapshot("disk-details-by-mouse-960x536.png")

        open(function () { window.sidebar.openPageArray(0) }, "PageArray.qml")
        verify(page().maintenanceTabEnabled)
        clickTab(page().tabs, "Maintenance")
        compare(page().tabs.currentIndex, 1, "the click shows the Maintenance tab")
        var maintenance = page().tabs.getTab(1).item
        compare(focusRingShown(root()), null, "no keyboard ring after a click")
        verify(!focusIs(maintenance), "the keyboard is not in the tab: " + focused())
        verify(atTop(maintenance.flickable), "the tab shows its top")
        snapshot("array-maintenance-by-mouse-960x536.png")
    }

    // The Updates page at the smallest size: the RAID firmware's "Cannot reach the update server"
    // lies below the fold, and no control is near it. PageDown and End bring it into sight, Home
    // and PageUp the page's top, the arrows move a line.
    function test_2_theUpdatesPageMovesByItsKeys() {
        open(function () { window.sidebar.openPageUpdates() }, "PageUpdates.qml")
        var cell = page().raidFirmwareCell
        tryCompare(cell, "statusText", "Cannot reach the update server", 10000)
        var unreachable = textItem(cell, "Cannot reach the update server")
        var flickable = flickableOf(page())
        verify(outOfSight(unreachable) !== "", "below the fold at first")
        clickOnNothing()

        press(Qt.Key_PageDown)
        compare(outOfSight(unreachable), "", "PageDown brings it into sight")
        snapshot("updates-page-down-960x536.png")
        press(Qt.Key_Home)
        verify(atTop(flickable), "Home: the page's top")
        press(Qt.Key_End)
        verify(atBottom(flickable), "End: the page's end")
        compare(outOfSight(unreachable), "")
        press(Qt.Key_PageUp)
        verify(atTop(flickable), "PageUp: a page back, the top of so short a page")

        press(Qt.Key_Down)
        var line = flickable.contentY - flickable.originY
        verify(line > 10 && line < flickable.height / 2, "Down moves a line: " + line)
        press(Qt.Key_Up)
        verify(atTop(flickable), "Up moves it back")
        press(Qt.Key_Up)
        verify(atTop(flickable), "and no further than the top")
    }

    // Tab scrolls the array page down to its disks' last SMART link; the keys then bring back
    // the page's top, with the keyboard still on the link.
    function test_3_theArrayPageComesBackAfterTab() {
        open(function () { window.sidebar.openPageArray(0) }, "PageArray.qml")
        var flickable = flickableOf(page().tabs.getTab(0).item)
        var last = null
        for (var i = 0; itemNamed(page(), "diskRow" + i); ++i) {
            var smart = itemNamed(page(), "diskRow" + i).smartLink
            if (smart.visible && smart.enabled)
                last = smart
        }
        verify(last, "a disk with SMART details")
        tabTo(last, false, 80)
        verify(!atTop(flickable), "Tab scrolled the page to the link")
        var capacity = textItem(page(), "Capacity")
        verify(capacity, "the array's capacity row")
        verify(outOfSight(capacity) !== "", "the array's facts are out of sight")

        press(Qt.Key_Home)
        verify(atTop(flickable), "Home: the page's top")
        compare(outOfSight(capacity), "", "the array's facts are back")
        verify(focusIs(last), "the keyboard stays on the link: " + focused())
        snapshot("array-home-960x536.png")
        press(Qt.Key_End)
        verify(atBottom(flickable))
        press(Qt.Key_PageUp)
        verify(!atBottom(flickable), "PageUp moves a page back")
        // Tab goes on from the link, and the next stop is brought into sight as before.
        press(Qt.Key_Tab)
        compare(outOfSight(focused()), "")
    }

    // A control that takes a key keeps it: the language box opens its list on Down and the page
    // stays; the disk page's tab bar takes Right. Keys the focused control does not take move the
    // page it is on.
    function test_4_aControlKeepsTheKeysItTakes() {
        open(function () { window.sidebar.openPageApplicationSettings() }, "PageApplicationSettings.qml")
        var flickable = flickableOf(page())
        verify(flickable.contentHeight > flickable.height, "the settings page is taller than the window shows")
        var box = page().languageBox
        tabTo(box, false, 80)
        var before = flickable.contentY
        press(Qt.Key_Down)
        verify(box.dropDown.showing, "Down opens the list")
        compare(flickable.contentY, before, "the page stays")
        press(Qt.Key_Escape)
        verify(!box.dropDown.showing)
        verify(focusIs(box))
        press(Qt.Key_End)
        verify(atBottom(flickable), "End: the keyboard's page moves")

        open(function () { window.sidebar.openPageAssignedDisk(diskRowWithSmart()) }, "PageDisk.qml")
        tabTo(page().tabs, false, 80)
        press(Qt.Key_Right)
        compare(page().tabs.currentIndex, 1, "Right shows the Details tab")
        var details = flickableOf(itemNamed(page(), "diskDetails"))
        verify(atTop(details))
        press(Qt.Key_End)
        verify(atBottom(details), "End from the tab bar: the tab's end")
        compare(outOfSight(textItem(page(), "Firmware version")), "")
        press(Qt.Key_Home)
        verify(atTop(details))
    }

    // A case that failed half-way leaves no dialog over the next one.
    function cleanup() {
        while (window.popupLoader.item)
            window.popupLoader.closePopup()
        window.clearLoader(window.wizardLoader)
    }

    // The dialog or popup that has the keyboard moves by the same keys as a page, and the page
    // under it stays: `keys` bring the row that rowOf() finds (null while a list has not made it)
    // from out of sight into sight, and the other keys move as on a page.
    function movesByItsKeys(flickable, rowOf, keys, under) {
        verify(flickable.contentHeight > flickable.height, "taller than the window shows")
        verify(atTop(flickable), "it opens at its top")
        verify(!rowOf() || outOfSight(rowOf()) !== "", "the row is out of sight at first")
        var pageAt = under.contentY
        for (var i = 0; i < keys.length; ++i)
            press(keys[i])
        verify(rowOf(), "the row is made")
        compare(outOfSight(rowOf()), "", keys.length + " key(s) bring the row into sight")
        press(Qt.Key_Home)
        verify(atTop(flickable), "Home: the top")
        press(Qt.Key_End)
        verify(atBottom(flickable), "End: the end")
        compare(outOfSight(rowOf()), "")
        press(Qt.Key_PageUp)
        verify(!atBottom(flickable), "PageUp: a page back")
        press(Qt.Key_Home)
        press(Qt.Key_Down)
        var line = flickable.contentY - flickable.originY
        verify(line > 10 && line < flickable.height / 2, "Down moves a line: " + line)
        press(Qt.Key_Up)
        verify(atTop(flickable), "Up moves it back")
        compare(under.contentY, pageAt, "the page under it stays")
    }

    // A disk's SMART table at the smallest size: row 197 (Current pending) lies below the fold,
    // and the popup has no control but its close button.
    function test_5_theSmartPopupMovesByItsKeys() {
        open(function () { window.sidebar.openPageArray(0) }, "PageArray.qml")
        var disks = page().tabs.getTab(0).item
        var details = flickableOf(disks)
        var link = smartLinkOf(disks)
        tabTo(link, false, 80)
        press(Qt.Key_Return)
        tryVerify(function () { return window.popupLoader.item && window.popupLoader.item.objectName === "smartStatusInfo" },
                  5000, "the SMART popup opens")
        var popup = window.popupLoader.item
        var rows = popup.rows
        tryVerify(function () { return rows.count > 0 }, 5000, "the disk's attributes")
        waitForRendering(window.contentItem)
        verify(focusIs(popup), "the popup has the keyboard: " + focused())
        var pending = function () {
            var made = rows.contentItem.children
            for (var i = 0; i < made.length; ++i) {
                if (made[i].visible && made[i].cells !== undefined && made[i].cells[1] === "197")
                    return made[i]
            }
            return null
        }
        snapshot("smart-before-page-down-960x536.png")
        movesByItsKeys(rows, pending, [Qt.Key_PageDown], details)
        press(Qt.Key_Home)
        press(Qt.Key_PageDown)
        waitForRendering(window.contentItem)
        snapshot("smart-after-page-down-960x536.png")
        press(Qt.Key_Escape)
        compare(window.popupLoader.item, null, "Escape closes it")
        verify(focusIs(link), "the keyboard is back on the link: " + focused())
    }

    // The device's details at the smallest size: the limits and the serial number lie below the
    // fold, and Tab reaches only the Close button.
    function test_6_theDeviceDetailsMoveByTheirKeys() {
        open(function () { window.sidebar.openPageDeviceSettings() }, "PageSettings.qml")
        var header = itemNamed(page(), "performanceHeader")
        verify(header, "the performance header with its details link")
        mouseClick(header.details)
        tryVerify(function () { return window.wizardLoader.item && window.wizardLoader.item.objectName === "adapterInfo" },
                  5000, "the details open")
        var wizard = window.wizardLoader.item
        tryVerify(function () { return wizard.currentPage !== null && !wizard.animationRunning })
        var details = wizard.currentPage
        compare(details.objectName, "adapterInfoPage")
        var labelOf = function (text) { return function () { return textItem(details.flickable, text) } }
        movesByItsKeys(details.flickable, labelOf("Serial Number"), [Qt.Key_End], flickableOf(page()))
        press(Qt.Key_Home)
        var limits = labelOf("Max disks / Device")()
        verify(limits, "the device's limits")
        verify(outOfSight(limits) !== "", "the limits out of sight at the top")
        press(Qt.Key_PageDown)
        compare(outOfSight(limits), "", "PageDown brings the limits into sight")
        snapshot("device-details-page-down-960x536.png")
        press(Qt.Key_Escape)
        compare(window.wizardLoader.item, null, "Escape closes it")
    }
}

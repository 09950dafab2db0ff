import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import KeyboardTest 1.0

// The demo machine in the window at its smallest size: what is not a control comes into sight by
// the keys that move a page (PageUp, PageDown, the arrows, Home and End) when no control takes
// them, and a tab opened with the mouse shows its top with no keyboard ring.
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
        verify(!focusIs(itemNamed(page(), "smartDetailsLink")), "the keyboard is not on the SMART link")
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
        compare(outOfSight(itemNamed(page(), "smartDetailsLink")), "")
        press(Qt.Key_Home)
        verify(atTop(details))
    }
}

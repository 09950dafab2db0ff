import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10

// The demo machine's arrays with the keyboard alone, in the window at its smallest size: the row's
// "…" menu opens on Return with all its entries above the status bar, the arrows move in it and
// Escape closes it; Return on an entry opens its dialog, whose Escape closes it; the array page's
// Manage dialog the same. After each the keyboard is back where it was.
KeyboardWindow {
    name: "ArrayDialogsByKeyboard"
    machine: "demo.json"

    function wizard() { return window.wizardLoader.item }
    function overview() { return window.sidebar.pageLoader.item }
    function rowNamed(name) {
        for (var i = 0; i < PackageVDListModel.count; ++i) {
            var row = findChild(overview(), "arrayRow" + i)
            if (row && row.row.name === name)
                return row
        }
        fail("no row " + name)
    }
    // An item of the visual tree by its objectName.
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
    function settle() {
        tryVerify(function () { return !wizard() || !wizard().animationRunning })
    }

    function test_1_rowMenu() {
        tryVerify(function () { return PackageVDListModel.count === 2 }, 5000, "the demo's arrays are read")
        compare(fileName(window.sidebar.pageLoader.source), "PageOverview.qml")
        var row = rowNamed("Media")
        var menu = row.actionMenu
        tabTo(menu)
        press(Qt.Key_Return)
        verify(menu.dropDown.showing, "Return opens the menu")
        tryCompare(menu.dropDown, "heightFactor", 1)
        compare(menu.list.keyIndex, 0, "the keyboard is on the first entry")

        // Every entry shows at once, above the status bar.
        var view = menu.list.view
        verify(view.contentHeight <= view.height + 0.5, "no entry must be scrolled to: " + view.contentHeight
               + " in " + view.height)
        var frame = menu.dropDown.frame
        var bottom = frame.mapToItem(null, 0, frame.height).y
        verify(frame.mapToItem(null, 0, 0).y >= 0)
        verify(bottom <= window.height - window.popupBottomInset, "the menu ends above the status bar: " + bottom)
        snapshot("keyboard-row-menu-960x536.png")

        press(Qt.Key_Down)
        compare(menu.list.keyIndex, 1)
        press(Qt.Key_Up)
        press(Qt.Key_Up)
        compare(menu.list.keyIndex, 0, "the first entry stays the first")

        // Return on a switch's entry toggles it; the menu stays as it is while the array is read
        // again, the keyboard on the same entry.
        var cacheAt = row.menuEntryNames.indexOf("diskCache")
        verify(cacheAt > 0)
        for (var step = 0; step < cacheAt; ++step)
            press(Qt.Key_Down)
        var cacheEntry = view.itemAtIndex(cacheAt).item.item
        var before = row.diskCacheOn
        press(Qt.Key_Return)
        tryVerify(function () { return row.diskCacheOn === !before }, 5000, "the device took the change")
        verify(menu.dropDown.showing)
        compare(view.itemAtIndex(cacheAt).item.item, cacheEntry, "the menu was not built anew")
        compare(menu.list.keyIndex, cacheAt)
        compare(cacheEntry.toggle.checked, !before)
        press(Qt.Key_Return)
        tryVerify(function () { return row.diskCacheOn === before }, 5000, "and back")
        press(Qt.Key_Home)
        compare(menu.list.keyIndex, 0)
        press(Qt.Key_Escape)
        verify(!menu.dropDown.showing, "Escape closes the menu")
        verify(focusIs(menu), "the keyboard is back on the menu's button")

        // Return on Rename opens its dialog, with the keyboard in the name.
        press(Qt.Key_Return)
        var rename = row.menuEntryNames.indexOf("rename")
        verify(rename > 0)
        for (var i = 0; i < rename; ++i)
            press(Qt.Key_Down)
        press(Qt.Key_Return)
        tryVerify(function () { return wizard() !== null }, 5000, "Return opens the entry's dialog")
        verify(!menu.dropDown.showing)
        settle()
        var page = wizard().currentPage
        compare(page.objectName, "renameArrayPage")
        verify(focusIs(page.input), "the name takes the keys")
        snapshot("keyboard-rename.png")
        press(Qt.Key_Tab)
        verify(focusIs(wizard()), "Tab stays in the dialog")
        press(Qt.Key_Escape)
        tryVerify(function () { return wizard() === null }, 5000, "Escape closes the rename dialog")
        compare(row.row.name, "Media")
        verify(focusIs(menu), "the keyboard is back on the menu's button")

        // Return in the name renames: the default button.
        press(Qt.Key_Return)
        for (i = 0; i < rename; ++i)
            press(Qt.Key_Down)
        press(Qt.Key_Return)
        tryVerify(function () { return wizard() !== null })
        settle()
        page = wizard().currentPage
        page.input.text = "Archive"
        press(Qt.Key_Return)
        tryVerify(function () { return wizard() === null }, 5000, "Return presses OK")
        tryCompare(row.row, "name", "Archive")
        // And back, for the next case.
        press(Qt.Key_Return)
        for (i = 0; i < rename; ++i)
            press(Qt.Key_Down)
        press(Qt.Key_Return)
        tryVerify(function () { return wizard() !== null })
        settle()
        wizard().currentPage.input.text = "Media"
        press(Qt.Key_Return)
        tryCompare(row.row, "name", "Media")
    }

    function test_2_manageDialog() {
        window.sidebar.openPageArray(0)
        tryCompare(window.sidebar.pageLoader, "status", Loader.Ready)
        compare(fileName(window.sidebar.pageLoader.source), "PageArray.qml")
        waitForRendering(window.contentItem)
        var manage = findChild(window.sidebar.pageLoader.item, "manageButton")
        verify(manage && manage.enabled)
        tabTo(manage, false, 80)
        press(Qt.Key_Space)
        tryVerify(function () { return wizard() !== null }, 5000, "Space presses Manage")
        settle()
        compare(wizard().currentPage.objectName, "manageMenuPhase")
        var link = wizard().currentPage.spareLink.visible ? wizard().currentPage.spareLink
                                                          : wizard().currentPage.deleteLink
        tabTo(link)
        snapshot("keyboard-manage.png")
        press(Qt.Key_Escape)
        tryVerify(function () { return wizard() === null }, 5000, "Escape closes the Manage dialog")
        verify(focusIs(manage), "the keyboard is back on Manage")
    }

    // The device menu and the bell's list: Return opens them, the arrows move in the device menu,
    // Escape closes each and gives the keyboard back.
    function test_3_deviceMenuAndBell() {
        window.sidebar.openPageOverview()
        waitForRendering(window.contentItem)
        var hamburger = window.screenLoader.item.hamburgerButton
        tabTo(hamburger, false, 80)
        press(Qt.Key_Return)
        verify(hamburger.menu.showing, "Return opens the device menu")
        tryCompare(hamburger.menu, "heightFactor", 1)
        var first = focused()
        verify(focusRingShown(root()) !== null, "the menu's row shows the focus")
        press(Qt.Key_Down)
        verify(focused() !== first, "Down moves to the next row")
        snapshot("keyboard-device-menu.png")
        press(Qt.Key_Escape)
        verify(!hamburger.menu.showing, "Escape closes the device menu")
        verify(focusIs(hamburger), "the keyboard is back on the device name")

        var bell = itemNamed(window.screenLoader.item, "bell")
        verify(bell, "the bell")
        verify(bell.active, "the bell can be opened")
        tabTo(bell)
        press(Qt.Key_Return)
        verify(bell.dropDown.showing, "Return opens the bell's list")
        press(Qt.Key_Escape)
        verify(!bell.dropDown.showing, "Escape closes the bell's list")
        verify(focusIs(bell), "the keyboard is back on the bell")
    }

    // The pencil renames in place: Space on it opens the name, Return renames, and the keyboard is
    // back on the pencil, from where Tab goes on into the page, not from the window's top.
    function test_4_pencilRename() {
        // The device menu the case before closed is gone (it fades out).
        var deviceMenu = window.screenLoader.item.hamburgerButton.menu
        tryVerify(function () { return !deviceMenu.visible })
        window.sidebar.openPageArray(0)
        tryCompare(window.sidebar.pageLoader, "status", Loader.Ready)
        var page = window.sidebar.pageLoader.item
        compare(page.objectName, "pageArray")
        waitForRendering(window.contentItem)
        var field = page.nameField
        var name = field.text
        var renameTo = function (text) {
            tabTo(field.editButton, false, 80)
            press(Qt.Key_Space)
            verify(field.editing, "Space opens the name")
            verify(focusIs(field.input), "the name takes the keys")
            field.input.text = text
            press(Qt.Key_Return)
            tryCompare(PackageVDListModel.currentItem, "name", text, 5000, "Return renames")
            verify(!field.editing)
            verify(focusIs(field.editButton), "the keyboard is back on the pencil: " + focused())
            verify(focusRingShown(root()) !== null, "the pencil shows the focus")
        }
        try {
            renameTo("Archive")
            snapshot("keyboard-pencil-renamed.png")
            press(Qt.Key_Tab)
            verify(focusIs(page), "Tab goes on into the page: " + focused())
            renameTo(name)
        } finally {
            // The next cases expect the demo's names.
            if (PackageVDListModel.currentItem.name !== name)
                page.commitName(name)
        }
    }
}

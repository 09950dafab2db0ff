import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import KeyboardTest 1.0

// The demo machine in the window at its smallest size, with the keyboard alone: every control Tab
// reaches is scrolled into sight and shows its ring (see tabTo), the help button and the
// notifications' filter and sort among them; the keyboard stays on the page after a control opens
// another page, after Add spare and after a change of language.
KeyboardWindow {
    name: "FocusInSight"
    machine: "demo.json"

    function screen() { return window.screenLoader.item }
    function page() { return window.sidebar.pageLoader.item }
    function wizard() { return window.wizardLoader.item }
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
    function mediaRow() {
        tryVerify(function () { return PackageVDListModel.count === 2 }, 5000, "the demo's arrays are read")
        for (var i = 0; i < PackageVDListModel.count; ++i) {
            var row = itemNamed(page(), "arrayRow" + i)
            if (row && row.row.name === "Media")
                return row
        }
        fail("no row Media")
    }
    function showOverview() {
        window.sidebar.openPageOverview()
        compare(fileName(window.sidebar.pageLoader.source), "PageOverview.qml")
        waitForRendering(window.contentItem)
    }
    function settle() {
        tryVerify(function () { return !wizard() || !wizard().animationRunning })
    }

    // The help button is a tab stop after the device menu; Space opens the user manual. Tab goes
    // on down the sidebar to its last entry, Updates, scrolled into sight on the way.
    function test_1_helpAndSidebar() {
        showOverview()
        var help = itemNamed(screen(), "helpButton")
        verify(help)
        var stops = tabTo(help, false, 80)
        var bell = itemNamed(screen(), "bell")
        verify(!stops.some(function (stop) { return bell.contains(bell.mapFromItem(stop, 0, 0)) }),
               "help comes before the bell, as it reads")
        press(Qt.Key_Space)
        compare(OpenedUrls.urls[OpenedUrls.urls.length - 1], "https://www.kelvor.com/support/twl")
        snapshot("keyboard-help.png")
        tabTo(itemNamed(window.sidebar, "managementRow3"), false, 80)
        snapshot("keyboard-sidebar-updates.png")
    }

    // The array's name opens its page on a double click, and on Return with the keyboard left on
    // the new page's first control. Tab then walks the page to each disk's SMART details, in sight.
    function test_2_arrayPage() {
        showOverview()
        var link = itemNamed(mediaRow(), "nameLink")
        mouseDoubleClickSequence(link)
        tryVerify(function () { return fileName(window.sidebar.pageLoader.source) === "PageArray.qml" }, 5000,
                  "a double click opens the array")
        compare(PackageVDListModel.currentItem.name, "Media")

        showOverview()
        link = itemNamed(mediaRow(), "nameLink")
        tabTo(link, false, 80)
        press(Qt.Key_Return)
        compare(fileName(window.sidebar.pageLoader.source), "PageArray.qml", "Return opens the array")
        verify(focused() && focusIs(page()), "the keyboard is on the array page: " + focused())
        verify(focusRingShown(root()) !== null)

        // The tab bar's ring frames the selected tab whole.
        tabTo(page().tabs, false, 80)
        var ring = focusRingShown(page().tabs)
        verify(ring, "the selected tab shows the focus")
        compare(outOfSight(ring), "", "the tab's ring is not cut")
        verify(ring.height >= page().tabs.tabBarHeight, "a ring round the tab, not a line: " + ring.height)
        snapshot("keyboard-array-tabs.png")

        var rows = 0
        for (var i = 0; itemNamed(page(), "diskRow" + i); ++i) {
            var smart = itemNamed(page(), "diskRow" + i).smartLink
            if (smart.visible && smart.enabled) {
                tabTo(smart, false, 40)
                ++rows
            }
        }
        verify(rows >= 4, "every disk's SMART details were reached: " + rows)
        snapshot("keyboard-array-smart-link.png")

        // Return opens the SMART table; Tab reaches its close button, Escape closes it and gives
        // the keyboard back to the link.
        press(Qt.Key_Return)
        tryVerify(function () { return window.popupLoader.item !== null }, 5000, "Return opens the SMART table")
        compare(window.popupLoader.item.objectName, "smartStatusInfo")
        tabTo(itemNamed(window.popupLoader.item, "smartClose"))
        snapshot("keyboard-smart-close.png")
        press(Qt.Key_Escape)
        tryVerify(function () { return window.popupLoader.item === null }, 5000, "Escape closes it")
        verify(focusIs(smart), "the keyboard is back on the link: " + focused())
    }

    // Filter and the DATE sort are tab stops: Return opens the filter with the keyboard on its
    // first box, Space switches it, Escape gives the keyboard back; Return sorts by date.
    function test_3_notifications() {
        window.sidebar.openPageNotification()
        waitForRendering(window.contentItem)
        var filter = page().filterButton
        tabTo(filter, false, 80)
        snapshot("keyboard-notifications-filter.png")
        press(Qt.Key_Return)
        verify(page().filterDropDown.showing, "Return opens the filter")
        var info = itemNamed(page().filterDropDown, "infoFilter")
        verify(focusIs(info), "the keyboard is on the first box")
        var shown = page().events.infoSeverityFilter
        press(Qt.Key_Space)
        compare(page().events.infoSeverityFilter, !shown, "Space switches the filter")
        press(Qt.Key_Space)
        compare(page().events.infoSeverityFilter, shown)
        press(Qt.Key_Escape)
        verify(!page().filterDropDown.showing)
        verify(focusIs(filter), "the keyboard is back on Filter")

        var dateSort = itemNamed(page(), "dateTimeSort")
        verify(dateSort)
        tabTo(dateSort)
        var order = page().events.sortOrder
        press(Qt.Key_Return)
        compare(page().events.sortRoleName, "dateTime")
        verify(page().events.sortOrder !== order || order === undefined, "Return sorts by date")
        order = page().events.sortOrder
        press(Qt.Key_Space)
        verify(page().events.sortOrder !== order, "again, the other way")
        // On to the page links below the rows, each in sight.
        tabTo(page().paginator, false, 40)
        snapshot("keyboard-notifications-pages.png")
    }

    // Add spare from the array's menu ends on the array's page with the keyboard on it.
    function test_4_addSpare() {
        showOverview()
        var row = mediaRow()
        var menu = row.actionMenu
        tabTo(menu, false, 80)
        press(Qt.Key_Return)
        tryCompare(menu.dropDown, "heightFactor", 1)
        var at = row.menuEntryNames.indexOf("addSpare")
        verify(at > 0, "Media can take a spare: " + row.menuEntryNames)
        for (var i = 0; i < at; ++i)
            press(Qt.Key_Down)
        press(Qt.Key_Return)
        tryVerify(function () { return wizard() !== null }, 5000)
        settle()
        compare(wizard().currentPage.objectName, "addSparePhase")
        var disk = itemNamed(wizard().currentPage, "freeDisk8")
        verify(disk, "disk 8 is free")
        tabTo(disk)
        press(Qt.Key_Space)
        compare(wizard().selectedDisks, [8])
        tabTo(wizard().currentPage.rightButton)
        press(Qt.Key_Return)
        tryVerify(function () { return wizard() === null }, 5000, "Add closes the dialog")
        compare(fileName(window.sidebar.pageLoader.source), "PageArray.qml")
        verify(focused() && focusIs(page()), "the keyboard is on the array page: " + focused())
        press(Qt.Key_Tab)
        verify(focusIs(page()) || focusIs(window.sidebar), "Tab goes on from there: " + focused())
        tryVerify(function () { return PackageVDListModel.currentItem.spareDisks.length > 0 }, 5000,
                  "the spare was added")
    }

    // A language chosen with the keyboard leaves it on the language box of the page built anew.
    function test_5_language() {
        window.sidebar.openPageApplicationSettings()
        waitForRendering(window.contentItem)
        chooseLanguage("日本語")
        snapshot("keyboard-language-ja.png")
        smartTitlesOverTheirColumns("ja")
        eventsWholeInJapanese()
        window.sidebar.openPageApplicationSettings()
        waitForRendering(window.contentItem)
        chooseLanguage("Deutsch")
        smartTitlesOverTheirColumns("de")
        window.sidebar.openPageApplicationSettings()
        waitForRendering(window.contentItem)
        chooseLanguage("Русский")
        smartTitlesOverTheirColumns("ru")
        window.sidebar.openPageApplicationSettings()
        waitForRendering(window.contentItem)
        chooseLanguage("English")
        smartTitlesOverTheirColumns("en")
    }
    // In Japanese at the smallest size each event's message and date show whole.
    function eventsWholeInJapanese() {
        window.sidebar.openPageNotification()
        waitForRendering(window.contentItem)
        snapshot("notifications-ja-960x536.png")
        var rows = page().rows
        verify(rows.count >= 4)
        for (var i = 0; i < rows.count; ++i) {
            var row = rows.itemAtIndex(i)
            if (!row)
                continue
            var message = itemNamed(row, "eventDescription")
            var date = itemNamed(row, "eventDate")
            verify(!message.truncated, "the message shows whole: " + message.text)
            verify(!date.truncated, "the date shows whole: " + date.text)
            verify(message.mapToItem(row, 0, 0).y >= 0 && message.mapToItem(row, 0, message.height).y <= row.height,
                   "the message stays in its row")
        }
    }
    // At the smallest size each SMART column title stands over its own column and is as wide as
    // it, in Japanese, German and Russian as in English.
    function smartTitlesOverTheirColumns(language) {
        var diskRow = -1
        for (var row = 0; row < PDListModel.count && diskRow < 0; ++row) {
            if (PDListModel.get(row).pdSmart)
                diskRow = row
        }
        verify(diskRow >= 0, "a disk with SMART data")
        window.popupLoader.showPopup("qrc:///qml/SmartStatusInfo.qml", { modelIndex: diskRow })
        tryVerify(function () { return window.popupLoader.item !== null })
        var smart = window.popupLoader.item
        try {
            smartTableColumns(smart, language)
        } finally {
            if (window.popupLoader.item === smart)
                window.popupLoader.closePopup()
        }
    }
    function smartTableColumns(smart, language) {
        tryVerify(function () { return smart.rows.count > 0 }, 5000, "the attributes are read")
        waitForRendering(window.contentItem)
        snapshot("smart-" + language + "-960x536.png")
        var texts = function (row) {
            var found = []
            for (var c = 0; c < row.children.length; ++c) {
                if (row.children[c].text !== undefined)
                    found.push(row.children[c])
            }
            return found.sort(function (a, b) { return a.x - b.x })
        }
        var titles = texts(smart.headerRow)
        var cells = texts(smart.rows.itemAtIndex(0).children[1])
        compare(titles.length, 8)
        compare(cells.length, 8)
        for (var i = 0; i < 8; ++i) {
            var title = titles[i]
            var cell = cells[i]
            compare(title.mapToItem(smart, 0, 0).x, cell.mapToItem(smart, 0, 0).x, title.text + " stands over its column")
            compare(title.width, cell.width, title.text + " is as wide as its column")
        }
        press(Qt.Key_Escape)
        tryVerify(function () { return window.popupLoader.item === null }, 5000)
    }
    function chooseLanguage(name) {
        var box = page().languageBox
        tabTo(box, false, 80)
        press(Qt.Key_Return)
        verify(box.dropDown.showing)
        var target = -1
        for (var row = 0; row < page().languageProxy.count; ++row) {
            if (page().languageProxy.get(row, "languageName") === name)
                target = row
        }
        verify(target >= 0, name)
        press(Qt.Key_Home)
        for (var i = 0; i < target; ++i)
            press(Qt.Key_Down)
        press(Qt.Key_Return)
        compare(fileName(window.sidebar.pageLoader.source), "PageApplicationSettings.qml")
        verify(page().languageBox !== box, "the page was built anew")
        verify(focusIs(page().languageBox), "the keyboard is on the language box: " + focused())
        verify(focusRingShown(root()) !== null)
    }

    // Every stop of every page and tab is reached by Tab and shows whole in the smallest window:
    // Tab goes once round the window's ring on each, each stop in sight with its ring (see tabTo),
    // over the controller's pages and the other devices' overview and settings.
    function test_7_everyStopOfEveryPage() {
        var firstOfKind = function (role) {
            for (var i = 0; i < PDListModel.count; ++i) {
                if (PDListModel.get(i, role) === true)
                    return i
            }
            return -1
        }
        var pages = [
            { name: "overview", open: function () { window.sidebar.openPageOverview() } },
            { name: "array", open: function () { window.sidebar.openPageArray(0) }, tabs: 2 },
            { name: "assigned disk", open: function () { window.sidebar.openPageAssignedDisk(firstOfKind("isAssigned")) }, tabs: 2 },
            { name: "global spare", open: function () { window.sidebar.openPageGlobalSpare(firstOfKind("isGlobalSpare")) }, tabs: 2 },
            { name: "free disk", open: function () { window.sidebar.openPageFreeDisk(firstOfKind("isFree")) }, tabs: 2 },
            { name: "device settings", open: function () { window.sidebar.openPageDeviceSettings() } },
            { name: "app settings", open: function () { window.sidebar.openPageApplicationSettings() } },
            { name: "notifications", open: function () { window.sidebar.openPageNotification() } },
            { name: "updates", open: function () { window.sidebar.openPageUpdates() } }
        ]
        walkPages(pages)

        // The demo's other devices: each one's own overview page and its settings.
        var controller = AdapterListModel.currentItem.serial
        var others = []
        for (var d = 0; d < AdapterListModel.count; ++d) {
            if (AdapterListModel.get(d).serial !== controller)
                others.push(AdapterListModel.get(d).serial)
        }
        verify(others.length >= 3, "the two-bay, HID and LED devices")
        try {
            for (var o = 0; o < others.length; ++o) {
                selectDevice(others[o])
                walkPages([
                    { name: others[o] + " overview", open: function () { window.sidebar.openPageOverview() } },
                    { name: others[o] + " settings", open: function () { window.sidebar.openPageDeviceSettings() } }
                ])
            }
        } finally {
            selectDevice(controller)
        }
    }
    function selectDevice(serial) {
        var hamburger = window.screenLoader.item.hamburgerButton
        for (var i = 0; i < AdapterListModel.count; ++i) {
            if (AdapterListModel.get(i).serial === serial)
                hamburger.selectDevice(i)
        }
        tryVerify(function () { return AdapterListModel.currentItem && AdapterListModel.currentItem.serial === serial })
        tryVerify(function () { return window.sidebar && window.sidebar.pageLoader.status === Loader.Ready })
    }
    function walkPages(pages) {
        for (var p = 0; p < pages.length; ++p) {
            for (var tab = 0; tab < (pages[p].tabs || 1); ++tab) {
                pages[p].open()
                tryCompare(window.sidebar.pageLoader, "status", Loader.Ready)
                if (pages[p].tabs) {
                    if (!page().tabs.getTab(tab).enabled)
                        continue
                    page().tabs.currentIndex = tab
                }
                waitForRendering(window.contentItem)
                var stops = walkRing(200, pages[p].name + " tab " + tab)
                var onPage = stops.filter(function (stop) { return within(page(), stop) })
                // The overview of a device without arrays and without free disks (the LED
                // controller) has nothing to act on: its one button is disabled.
                var nothingToDo = page().objectName === "pageOverviewEmpty"
                        && !itemNamed(page(), "createArrayButton").enabled
                verify(onPage.length > 0 || nothingToDo, pages[p].name + " tab " + tab + " has stops")
            }
        }
    }
    function within(ancestor, item) {
        for (var p = item; p; p = p.parent) {
            if (p === ancestor)
                return true
        }
        return false
    }
    // Tab once round the window's ring from where the keyboard is, each stop showing its ring and
    // in sight; the stops, in order.
    function walkRing(limit, where) {
        var stops = []
        for (var n = 0; n < limit; ++n) {
            press(Qt.Key_Tab)
            var item = focused()
            verify(item !== null, where + ": a Tab leaves the focus somewhere")
            if (stops.length > 0 && item === stops[0])
                return stops
            verify(focusRingShown(root()) !== null || fieldFocusShown(item),
                   where + ": the focused " + item + " shows a focus ring")
            compare(outOfSight(item), "", where + ": the focused control is in sight")
            stops.push(item)
        }
        fail(where + ": Tab went " + limit + " stops without coming round: " + stops)
    }
}

import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10

// The user picks Deutsch on the settings page of the program's own window over the demo machine:
// the sidebar's captions, the overview's headings and the descriptions of the events are German at
// once, and English again once English is picked.
TestCase {
    id: testCase
    name: "LanguageOverDemo"
    when: windowShown

    property var window: null

    function sidebar() { return window.sidebar }
    function page() { return window.sidebar.pageLoader.item }
    function drawn() { wait(20) }
    // A picture of the window for a look at the translated pages; only when the run asks for them.
    function snapshot(name) {
        if (screenshotFolder === "")
            return
        drawn()
        var saved = false
        window.screenLoader.Window.contentItem.grabToImage(function (result) {
            saved = result.saveToFile(screenshotFolder + "/" + name)
        })
        tryVerify(function () { return saved }, 5000, "picture " + name)
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: 1280, height: 800 })
        waitForRendering(window.contentItem)
        // The back end starts behind the window's first frame.
        tryVerify(function () { return window.screenLoader.item !== null }, 5000, "the back end starts")
        window.update()
        waitForRendering(window.contentItem)
        tryVerify(function () { return PackageVDListModel.count === 2 }, 5000, "the demo arrays are read")
        // The notices of the first start, answered as the user answers them.
        window.mailServerCheckDelay.running = false
        findChild(window.mailServerCheckDelay, "delayClock").startedAt = 0
        window.delayedStartupCheck()
        while (window.popupLoader.item) {
            window.popupLoader.closePopup()
            wait(0)
        }
    }
    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    function sidebarCaptions() {
        var bar = sidebar()
        var captions = [findChild(bar, "overviewButton").caption, findChild(bar, "arraysGroup").headerCaption,
                        findChild(bar, "freeDisksGroup").headerCaption, findChild(bar, "managementGroup").headerCaption]
        for (var row = 0; row < 4; ++row)
            captions.push(findChild(bar, "managementRow" + row).caption)
        return captions
    }
    // The overview of the demo's arrays once they are read: while the arrays are read anew, the
    // overview of a device without arrays stands in for it, and the sidebar replaces whatever page
    // is shown with the arrays' overview once they are in.
    function arraysOverview() {
        sidebar().openPageOverview()
        tryVerify(function () { return page() && page().objectName === "pageOverview" }, 10000,
                  "the overview of the demo's arrays")
        return page()
    }
    function overviewHeadings() {
        arraysOverview()
        drawn()
        var overview = page()
        var headings = [findChild(overview, "overviewTitle").text]
        var titles = findChild(overview, "overviewColumnTitles").children
        for (var i = 0; i < titles.length; ++i) {
            if (titles[i].text !== undefined)
                headings.push(titles[i].text)
        }
        return headings
    }
    // The descriptions of the events on the first page of the event list, as their rows show them.
    function eventDescriptions() {
        sidebar().openPageNotification()
        drawn()
        var notifications = page()
        compare(notifications.objectName, "pageNotifications")
        tryVerify(function () { return notifications.events.count > 0 }, 5000, "the demo machine's events")
        var rows = notifications.rows
        // The rows of the events just read, made now rather than at the next frame.
        rows.forceLayout()
        var texts = []
        for (var i = 0; i < rows.count; ++i) {
            var row = rows.itemAtIndex(i)
            if (row)
                texts.push(findChild(row, "eventDescription").text)
        }
        return texts
    }
    function chooseLanguage(name) {
        // From a screen whose arrays are in, whose arrival would replace the settings page.
        arraysOverview()
        sidebar().openPageApplicationSettings()
        drawn()
        var combo = page().languageBox
        mouseClick(combo)
        verify(combo.dropDown.showing)
        drawn()
        for (var i = 0; i < combo.count; ++i) {
            combo.list.view.positionViewAtIndex(i, ListView.Contain)
            drawn()
            // Each row is a loader of the row's delegate.
            var row = combo.list.view.itemAtIndex(i)
            if (row && row.item && row.item.text === name) {
                mouseClick(row)
                drawn()
                compare(page().languageBox.currentText, name)
                return
            }
        }
        fail("no language " + name)
    }

    // The first array's page, once the demo's arrays are read.
    function openArrayPage() {
        tryCompare(PackageVDListModel, "count", 2, 10000, "the demo's arrays")
        sidebar().openPageArray(0)
        compare(page().objectName, "pageArray")
        return page()
    }

    function wizard() { return window.wizardLoader.item }
    function settledPage() {
        var dialog = wizard()
        verify(dialog)
        dialog.animatedResizing = false
        tryVerify(function () { return !dialog.animationRunning })
        drawn()
        return dialog.currentPage
    }
    // Each page of the create wizard, by the custom path as far as the demo's one free disk goes,
    // and the quick path's summary.
    function walkCreateWizard(prefix) {
        window.showWizard("qrc:/qml/Wizards/CreateArray/CreateArrayWizard.qml")
        var step = settledPage()
        compare(step.objectName, "quickCustomPhase")
        snapshot(prefix + "-create-1-choice.png")
        mouseClick(step.customButton)
        mouseClick(step.rightButton)
        step = settledPage()
        compare(step.objectName, "assigningDiskPhase")
        snapshot(prefix + "-create-2-assigning.png")
        mouseClick(step.rightButton)
        step = settledPage()
        compare(step.objectName, "chooseRAIDPhase")
        mouseClick(findChild(step, "freeDisk8"))
        drawn()
        snapshot(prefix + "-create-3-raid.png")
        // One free disk makes no array; a level is set as if it did, to see the pages after this one.
        wizard().raidTypeIdx = 0
        mouseClick(step.rightButton)
        step = settledPage()
        compare(step.objectName, "configureRAIDPhase")
        snapshot(prefix + "-create-4-configure.png")
        step.nameInput.text = "Media"
        mouseClick(step.rightButton)
        step = settledPage()
        compare(step.objectName, "arrayNameAlreadyExistsWarning")
        snapshot(prefix + "-create-5-name-taken.png")
        wizard().push(Qt.resolvedUrl("qrc:/qml/Wizards/CreateArray/ArrayIsNotOptimizedWarning.qml"))
        step = settledPage()
        compare(step.objectName, "arrayIsNotOptimizedWarning")
        snapshot(prefix + "-create-6-not-optimized.png")
        wizard().closeWizard()
        tryVerify(function () { return !wizard() })

        window.showWizard("qrc:/qml/Wizards/CreateArray/CreateArrayWizard.qml")
        step = settledPage()
        mouseClick(step.quickButton)
        mouseClick(step.rightButton)
        step = settledPage()
        compare(step.objectName, "summaryPhase")
        snapshot(prefix + "-create-7-summary.png")
        wizard().closeWizard()
        tryVerify(function () { return !wizard() })
    }

    // The pages with the longest texts, in languages of other scripts: they draw with real glyphs
    // and the pictures, when the run asks for them, show whether anything is cut.
    function test_pagesInOtherScripts() {
        // With the word each language uses for an array in good order (Chinese "正常", not the
        // button's "确定").
        var languages = [["Русский", "ru", "ОК"], ["日本語", "ja", "OK"], ["简体中文", "zh_CN", "正常"]]
        for (var i = 0; i < languages.length; ++i) {
            var prefix = languages[i][1]
            chooseLanguage(languages[i][0])
            overviewHeadings()
            snapshot(prefix + "-overview.png")
            eventDescriptions()
            snapshot(prefix + "-notifications.png")
            // The array's status as the page reads it.
            tryCompare(findChild(openArrayPage(), "statusText"), "text", languages[i][2], 10000)
            snapshot(prefix + "-array.png")
            walkCreateWizard(prefix)
        }
        chooseLanguage("English")
    }

    function test_choosingALanguageTranslatesSidebarOverviewAndEvents() {
        var english = {
            sidebar: sidebarCaptions(),
            overview: overviewHeadings(),
            events: eventDescriptions()
        }
        compare(english.sidebar, ["OVERVIEW", "ARRAYS", "AVAILABLE DISKS", "MANAGEMENT", "Device settings",
                                  "App settings", "Notifications", "Updates"])
        compare(english.overview, ["RAID ARRAYS", "NAME", "CAPACITY", "RAID", "DISTRIBUTION", "STATUS"])
        var spareEvent = "Disk 7 has been assigned as a spare drive."
        verify(english.events.indexOf(spareEvent) >= 0, english.events)

        chooseLanguage("Deutsch")
        compare(sidebarCaptions(), ["ÜBERSICHT", "ARRAYS", "VERFÜGBARE FESTPLATTEN", "VERWALTUNG", "Geräteeinstellungen",
                                   "App-Einstellungen", "Benachrichtigungen", "Updates"])
        compare(overviewHeadings(), ["RAID-ARRAYS", "NAME", "KAPAZITÄT", "RAID", "VERTEILUNG", "STATUS"])
        snapshot("de-overview.png")

        // The sidebar grows to its longer captions.
        compare(sidebarCaptionsPastTheEdge(sidebar(), [], "Deutsch"), [])
        var german = eventDescriptions()
        verify(german.indexOf("Festplatte 7 wurde als Ersatzfestplatte zugewiesen.") >= 0, german)
        verify(german.indexOf(spareEvent) < 0, german)
        snapshot("de-notifications.png")
        openArrayPage()
        snapshot("de-array.png")
        window.showWizard("qrc:/qml/Wizards/CreateArray/CreateArrayWizard.qml")
        var wizard = window.wizardLoader.item
        wizard.animatedResizing = false
        tryVerify(function () { return !wizard.animationRunning })
        snapshot("de-create-wizard.png")
        wizard.closeWizard()
        tryVerify(function () { return !window.wizardLoader.item })

        chooseLanguage("English")
        compare(sidebarCaptions(), english.sidebar)
        compare(overviewHeadings(), english.overview)
        verify(eventDescriptions().indexOf(spareEvent) >= 0)
    }

    // The date column of the event list shows each date with its time whole, in the fixed style of
    // the language (Japanese with its year, month, day and hour markers), at the window's default
    // size and at its smallest; only the description is one line cut short.
    function test_eventDatesShowWhole_data() {
        return [
            { tag: "English", name: "English", time: /\d:\d\d/ },
            { tag: "Deutsch", name: "Deutsch", time: /\d:\d\d/ },
            { tag: "Français", name: "Français", time: /\d:\d\d/ },
            { tag: "日本語", name: "日本語", time: /年.*月.*日 .*時\d+分$/ }
        ]
    }
    function test_eventDatesShowWhole(data) {
        chooseLanguage(data.name)
        var sizes = [[1280, 800], [960, 536]]
        for (var s = 0; s < sizes.length; ++s) {
            window.width = sizes[s][0]
            window.height = sizes[s][1]
            eventDescriptions()
            var rows = page().rows
            var seen = 0
            for (var i = 0; i < rows.count; ++i) {
                var row = rows.itemAtIndex(i)
                if (!row)
                    continue
                var date = findChild(row, "eventDate")
                var where = data.tag + " at " + window.width + "x" + window.height + ": " + date.text
                verify(data.time.test(date.text), where)
                verify(!date.truncated, where)
                verify(date.contentWidth <= date.width + 0.5, where)
                verify(date.y >= 0 && date.y + date.contentHeight <= row.height, where)
                ++seen
            }
            verify(seen > 0, "rows shown")
            snapshot(data.tag + "-notification-dates-" + window.width + ".png")
        }
        window.width = 1280
        window.height = 800
        chooseLanguage("English")
    }

    // What the user cannot read whole on the page shown: a visible text cut short (elided), a
    // sidebar caption running past the sidebar's edge, or a view that scrolls sideways. The cells
    // of the event list, which show whole while the pointer rests on them, are not counted. The
    // device settings page keeps room beside its controls for "Please wait..." and scrolls
    // sideways where the window is narrower than that. The sidebar is as wide as its longest
    // entry in the language: a page may scroll sideways by what the sidebar takes past its
    // narrowest, and by no more.
    function sidebarGrowth() {
        return Math.max(0, sidebar().width - 200)
    }
    function sidebarCaptionsPastTheEdge(item, faults, where) {
        var bar = sidebar()
        var label = item.objectName === "caption" || item.objectName === "headerLabel" ? item : null
        if (label && label.visible && label.text !== "") {
            var right = label.mapToItem(bar, label.width, 0).x
            if (right > bar.width || label.width < label.implicitWidth)
                faults.push(where + ": sidebar caption past the edge \"" + label.text + "\"")
        }
        for (var i = 0; i < item.children.length; ++i)
            sidebarCaptionsPastTheEdge(item.children[i], faults, where)
        return faults
    }
    function readOnHover(item, covered) {
        if (item.objectName === "eventRows")
            covered.push(item)
        for (var i = 0; i < item.children.length; ++i)
            readOnHover(item.children[i], covered)
        return covered
    }
    // The overview is as wide as its widest element, its title and legend included: where the two
    // together are wider than the page, it scrolls sideways so that both show whole, and by no more.
    function widenedByItsHeading(item) {
        if (item.objectName !== "pageOverview")
            return false
        var title = findChild(item, "overviewTitle")
        var legend = findChild(item, "overviewLegend")
        return item.bodyWidth <= title.implicitWidth + legend.implicitWidth + 20 + 40 + 1
    }
    // Page titles and column titles end in an ellipsis where they do not fit, as they are made to.
    function elidesByDesign(item) {
        return item.objectName === "pageTitle" || item.objectName === "tableHeaderLabel"
    }
    function cutTexts(item, faults, where, covered) {
        if (!item || !item.visible || item.opacity === 0 || covered.indexOf(item) >= 0)
            return faults
        if (item.truncated === true && item.text !== undefined && item.text !== "" && !elidesByDesign(item))
            faults.push(where + ": cut \"" + item.text + "\"")
        if (widenedByItsHeading(item))
            widenedViews.push(item.flickable)
        if (item.objectName === "pageOverview" && findChild(findChild(item, "overviewTitle"), "pageTitle").truncated)
            faults.push(where + ": the overview's title cut")
        if (item.contentWidth !== undefined && item.flickableDirection !== undefined && item.interactive
                && item.contentWidth > item.width + sidebarGrowth() + 1 && widenedViews.indexOf(item) < 0)
            faults.push(where + ": scrolls sideways (" + Math.round(item.contentWidth) + " in " + Math.round(item.width) + ")")
        for (var i = 0; i < item.children.length; ++i)
            cutTexts(item.children[i], faults, where, covered)
        return faults
    }
    // The views that scroll sideways as their page is made to, on the page read now.
    property var widenedViews: []
    function pageFaults(where, pageScrollsSideways) {
        widenedViews = pageScrollsSideways ? [sidebar().pageLoader.item.flickable] : []
        drawn()
        snapshot("small-" + where.replace(/ /g, "-") + ".png")
        var root = window.screenLoader.Window.contentItem
        return cutTexts(root, sidebarCaptionsPastTheEdge(sidebar(), [], where), where, readOnHover(root, []))
    }

    function test_everyPageWholeAtTheSmallestSize() {
        window.width = 960
        window.height = 536
        var faults = []
        for (var language = 0; language < LanguageListModel.count; ++language) {
            LanguageListModel.currentIndex = language
            window.resetScreenIndex()
            tryVerify(function () { return window.sidebar !== null && window.sidebar !== undefined })
            var code = "language " + language
            var bar = sidebar()
            bar.openPageOverview()
            faults = faults.concat(pageFaults(code + " overview"))
            bar.openPageArray(0)
            faults = faults.concat(pageFaults(code + " array"))
            bar.openPageAssignedDisk(0)
            faults = faults.concat(pageFaults(code + " disk"))
            bar.openPageDeviceSettings()
            faults = faults.concat(pageFaults(code + " device settings", true))
            bar.openPageApplicationSettings()
            faults = faults.concat(pageFaults(code + " app settings"))
            bar.openPageNotification()
            faults = faults.concat(pageFaults(code + " notifications"))
            bar.openPageUpdates()
            faults = faults.concat(pageFaults(code + " updates"))
        }
        LanguageListModel.currentIndex = 0
        window.resetScreenIndex()
        window.width = 1280
        window.height = 800
        compare(faults, [])
    }

    // The demo machine at the smallest size, in every language: a running job's status on the
    // overview keeps its percentage whole beside its words, clear of the row's menu, and the notice
    // that a new volume was not formatted shows its title whole, in the language's own words.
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
    function textItem(item, text) {
        if (item.visible && item.text === text && item.truncated !== undefined)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = textItem(item.children[i], text)
            if (found)
                return found
        }
        return null
    }
    function arrayNamed(name, role) {
        for (var i = 0; i < PackageVDListModel.count; ++i) {
            if (PackageVDListModel.get(i, "name") === name)
                return PackageVDListModel.get(i, role)
        }
        fail("no array " + name)
    }
    function sendForMedia(source) {
        var command = Qt.createQmlObject("import KelvorQml 2.10; " + source, window.contentItem)
        command.packageVDID = arrayNamed("Media", "id")
        compare(App.execCommand(command), 0, source)
        command.destroy()
        NotificationReceiver.fetchAllEvents()
    }
    function mediaRunning(job) { return Number(arrayNamed("Media", "vdBGA")) === job }
    function statusFitsItsCell(language) {
        sidebar().openPageOverview()
        tryCompare(sidebar().pageLoader, "status", Loader.Ready)
        drawn()
        var row = null
        tryVerify(function () {
            for (var i = 0; i < PackageVDListModel.count && !row; ++i) {
                var candidate = itemNamed(page(), "arrayRow" + i)
                if (candidate && candidate.row.name === "Media")
                    row = candidate
            }
            return row !== null
        }, 5000, language + ": the row of Media")
        var words = itemNamed(row, "statusText")
        compare(words.text, row.row.vdConsistentStatusDescription, language)
        compare(itemNamed(row, "statusPercentage"), null, language + ": no percentage apart")
        compare(words.lineCount, 1, language)
        var wordsEnd = words.mapToItem(row, words.width, 0).x
        var menu = row.actionMenu.mapToItem(row, 0, 0).x
        verify(wordsEnd <= menu, language + ": the status ends before the menu: " + wordsEnd + " " + menu)
    }
    function noticeTextWithItsTitleWhole(language) {
        window.popupLoader.showPopup("qrc:///qml/Wizards/FormattingStorage/FormattingFailedNotice.qml")
        tryVerify(function () { return window.popupLoader.item !== null })
        var notice = window.popupLoader.item
        tryVerify(function () { return notice.currentPage !== null && !notice.animationRunning })
        var title = textItem(notice.window, notice.title)
        verify(title, language + ": the title " + notice.title)
        verify(!title.truncated, language + ": the title shows whole: " + notice.title)
        verify(title.contentWidth <= title.width, language + ": " + notice.title)
        snapshot("not-formatted-" + language.replace(/ /g, "-") + "-960x536.png")
        var text = notice.currentPage.text
        window.popupLoader.closePopup()
        return text
    }
    function test_zRunningJobAndTheNotFormattedNoticeInEveryLanguage() {
        window.width = 960
        window.height = 536
        sendForMedia("InitPackageVD { initType: EnumTypes.Init_BackGround }")
        tryVerify(function () { return mediaRunning(EnumTypes.VDBGA_InitBackGround) }, 5000,
                  "Media initializes in the background")
        var texts = []
        try {
            for (var language = 0; language < LanguageListModel.count; ++language) {
                LanguageListModel.currentIndex = language
                window.resetScreenIndex()
                tryVerify(function () { return window.sidebar !== null && window.sidebar !== undefined })
                var code = "language " + language
                statusFitsItsCell(code)
                snapshot("overview-job-" + language + "-960x536.png")
                var text = noticeTextWithItsTitleWhole(code)
                verify(texts.indexOf(text) < 0, code + ": its own words: " + text)
                texts.push(text)
            }
        } finally {
            LanguageListModel.currentIndex = 0
            window.resetScreenIndex()
            window.width = 1280
            window.height = 800
            sendForMedia("PackageVDBGAControl { bgaControl: EnumTypes.BGAControl_Abort }")
            tryVerify(function () { return mediaRunning(EnumTypes.VDBGA_None) }, 5000, "the job is aborted")
        }
    }
}

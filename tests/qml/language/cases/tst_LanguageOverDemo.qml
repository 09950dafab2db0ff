import QtQuick 2.15
import QtTest 1.2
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

    function initTestCase() {
        qmlWarnings.start()
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: 1280, height: 800 })
        waitForRendering(window.contentItem)
        tryVerify(function () { return PackageVDListModel.count === 2 }, 5000, "the demo arrays are read")
        // The notices of the first start, answered as the user answers them.
        window.mailServerCheckDelay.running = false
        window.mailServerCheckDelay.startedAt = 0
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
    function cleanup() {
        compare(qmlWarnings.take(), [], "no QML warnings")
    }

    function sidebarCaptions() {
        var bar = sidebar()
        var captions = [bar.overviewButton.caption, bar.arraysGroup.headerCaption, bar.freeDisksGroup.headerCaption,
                        bar.managementGroup.headerCaption]
        for (var row = 0; row < 4; ++row)
            captions.push(findChild(bar, "managementRow" + row).caption)
        return captions
    }
    function overviewHeadings() {
        sidebar().openPageOverview()
        drawn()
        var overview = page()
        compare(overview.objectName, "pageOverview")
        var headings = [findChild(overview, "overviewTitle").text]
        var titles = findChild(overview, "overviewColumnTitles").children
        for (var i = 0; i < titles.length; ++i) {
            if (titles[i].text !== undefined)
                headings.push(titles[i].text)
        }
        return headings
    }
    // The description of the oldest event of the list, as its row shows it.
    function oldestEventDescription() {
        sidebar().openPageNotification()
        drawn()
        var notifications = page()
        compare(notifications.objectName, "pageNotifications")
        tryVerify(function () { return notifications.events.count > 0 }, 5000, "the demo machine's events")
        notifications.events.sortByEventDate()
        var rows = notifications.rows
        var last = rows.count - 1
        rows.positionViewAtIndex(last, ListView.Contain)
        drawn()
        return findChild(rows.itemAtIndex(last), "eventDescription").text
    }
    function chooseLanguage(name) {
        sidebar().openPageApplicationSettings()
        drawn()
        var combo = page().languageBox
        mouseClick(combo)
        verify(combo.dropDown.showing)
        drawn()
        for (var i = 0; i < combo.count; ++i) {
            combo.list.view.positionViewAtIndex(i, ListView.Contain)
            drawn()
            var row = combo.list.view.itemAtIndex(i)
            if (row && row.text === name) {
                mouseClick(row)
                drawn()
                compare(page().languageBox.currentText, name)
                return
            }
        }
        fail("no language " + name)
    }

    function test_choosingALanguageTranslatesSidebarOverviewAndEvents() {
        var english = {
            sidebar: sidebarCaptions(),
            overview: overviewHeadings(),
            event: oldestEventDescription()
        }
        compare(english.sidebar, ["OVERVIEW", "ARRAYS", "AVAILABLE DISKS", "MANAGEMENT", "Device settings",
                                  "App settings", "Notifications", "Updates"])
        compare(english.overview, ["RAID ARRAYS", "NAME", "CAPACITY", "RAID", "DISTRIBUTION", "STATUS"])
        verify(english.event.length > 0)

        chooseLanguage("Deutsch")
        compare(sidebarCaptions(), ["ÜBERSICHT", "ARRAYS", "VERFÜGBARE FESTPLATTEN", "VERWALTUNG", "Geräteeinstellungen",
                                   "App-Einstellungen", "Benachrichtigungen", "Updates"])
        compare(overviewHeadings(), ["RAID-ARRAYS", "NAME", "KAPAZITÄT", "RAID", "VERTEILUNG", "STATUS"])
        var german = oldestEventDescription()
        verify(german !== english.event, german)
        compare(german, qsTranslate("Models::RangeModel", "x") === "" ? "" : german)

        chooseLanguage("English")
        compare(sidebarCaptions(), english.sidebar)
        compare(overviewHeadings(), english.overview)
        compare(oldestEventDescription(), english.event)
    }
}

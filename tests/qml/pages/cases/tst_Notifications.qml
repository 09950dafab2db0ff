import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import "qrc:/qml/Controls"

PageHarness {
    id: root

    ArrayFixtures { id: fixtures }

    property real fakeNow: 0
    Component {
        id: bannersComponent
        FeedbackNotification { now: function () { return root.fakeNow } }
    }
    Component {
        id: bellComponent
        BellNotificationsPopup {}
    }
    Component {
        id: eventComponent
        QtObject {
            property int evtClass: EnumTypes.EvtClass_HD
            property int evtSeverity: EnumTypes.EvtSeverity_Info
            property string description: "Disk 3 is online"
        }
    }

    TestCase {
        name: "Notifications"
        when: windowShown

        // The page window goes with the file: a window still drawing pictures at the end of the
        // program keeps them alive.
        function cleanupTestCase() {
            root.closeWindow()
            tryVerify(function () { return root.pageWindowGone }, 1000)
        }

        function init() {
            root.reset()
            root.fakeNow = 0
            AdapterListModel.currentItem = fixtures.adapter.createObject(root)
        }
        function insertRows(count) {
            EventListModel.rowsInserted(null, 0, count - 1)
        }
        function event(props) {
            return eventComponent.createObject(root, props || {})
        }

        function test_badgeText_data() {
            return [
                { tag: "one", count: 1, text: "1" },
                { tag: "ninety-nine", count: 99, text: "99" },
                { tag: "a hundred", count: 100, text: "99+" },
                { tag: "many", count: 120, text: "99+" }
            ]
        }
        function test_badgeText(data) {
            var bell = bellComponent.createObject(root)
            insertRows(data.count)
            compare(bell.counter, data.count)
            compare(bell.badgeText, data.text)
            verify(bell.badgeVisible)
            bell.destroy()
        }

        function test_counterResets_data() {
            return [
                { tag: "the page saw the events", reset: function (bell) { root.messenger.noMoreNewEvents() } },
                { tag: "another adapter", reset: function (bell) { AdapterListModel.newAdapterSelected() } },
                { tag: "a click on the bell", reset: function (bell) { bell.toggle() } }
            ]
        }
        function test_counterResets(data) {
            var bell = bellComponent.createObject(root)
            insertRows(4)
            insertRows(6)
            compare(bell.badgeText, "10")
            data.reset(bell)
            compare(bell.counter, 0)
            verify(!bell.badgeVisible)
            bell.destroy()
        }

        function test_bellWithoutAdapter() {
            AdapterListModel.currentItem = null
            var bell = bellComponent.createObject(root)
            insertRows(3)
            verify(!bell.active)
            verify(!bell.badgeVisible, "no badge without an adapter")
            bell.toggle()
            verify(!bell.dropDown.showing)
            bell.destroy()
        }

        function test_bellDropDown() {
            var bell = bellComponent.createObject(root, { x: 900, y: 10 })
            compare(bell.events.adapterSN, "HXV24A000173")
            compare(bell.events.sourceModel, EventListModel)
            compare(bell.events.lastNthCount, 10)
            FakeRows.setRows("EventLastNthProxyModel", [{ evtSeverity: EnumTypes.EvtSeverity_Warning, description: "A" }])
            bell.toggle()
            verify(bell.dropDown.showing)
            verify(bell.elapsedTimer.running)
            tryVerify(function () { return bell.events.calls.indexOf("updateElapsedTime") !== -1 }, 1000,
                      "the elapsed times are refreshed when it opens")
            compare(bell.elapsedTimer.interval, 10000)
            bell.openAllNotifications()
            verify(!bell.dropDown.showing)
            compare(root.sidebar.calls, ["openPageNotification "])
            bell.destroy()
        }

        function test_banners_data() {
            return [
                { tag: "an event right after start", at: 1000, event: {}, shown: false },
                { tag: "a bridge event right after start", at: 1000, event: { evtClass: EnumTypes.EvtClass_INTERNAL_BRIDGE },
                  shown: true },
                { tag: "an event once the quiet time is over", at: 5000, event: {}, shown: true },
                { tag: "a forced update", at: 6000, event: { evtClass: EnumTypes.EvtClass_INTERNAL_FORCE_UPDATE },
                  shown: false },
                { tag: "an empty description", at: 6000, event: { description: "" }, shown: false },
                { tag: "a description with markup", at: 6000, event: { description: "Array \"<b>x</b>\" <img src=y> deleted" },
                  shown: true }
            ]
        }
        function test_banners(data) {
            var banners = bannersComponent.createObject(root)
            root.fakeNow = data.at
            EventListModel.newEventFound(event(data.event))
            compare(banners.banners.count, data.shown ? 1 : 0)
            if (data.shown) {
                var text = findChild(banners, "banner0").descriptionItem
                compare(text.text, data.event.description !== undefined ? data.event.description : "Disk 3 is online")
                compare(text.textFormat, Text.PlainText)
            }
            EventListModel.newEventFound(null)
            compare(banners.banners.count, data.shown ? 1 : 0, "no item, no banner")
            banners.destroy()
        }

        function test_bannersQuietAfterAdapterChange() {
            var banners = bannersComponent.createObject(root)
            root.fakeNow = 8000
            banners.switchOffTemporary()
            root.fakeNow = 12999
            verify(!banners.showEvent(event()))
            verify(banners.showEvent(event({ evtClass: EnumTypes.EvtClass_INTERNAL_BRIDGE })))
            root.fakeNow = 13000
            verify(banners.showEvent(event()), "banners come back on by themselves")
            compare(banners.banners.count, 2)
            banners.destroy()
        }

        function test_bannerColours_data() {
            return [
                { tag: "info", severity: EnumTypes.EvtSeverity_Info, colour: "#00a1dd" },
                { tag: "other", severity: EnumTypes.EvtSeverity_Other, colour: "#00a1dd" },
                { tag: "warning", severity: EnumTypes.EvtSeverity_Warning, colour: "#ffbb22" },
                { tag: "minor", severity: EnumTypes.EvtSeverity_Minor, colour: "#ee4444" },
                { tag: "fatal", severity: EnumTypes.EvtSeverity_Fatal, colour: "#ee4444" }
            ]
        }
        function test_bannerColours(data) {
            var banners = bannersComponent.createObject(root)
            compare(String(banners.bannerColor(data.severity)), data.colour)
            banners.destroy()
        }

        function test_bannerLifetime() {
            var banners = bannersComponent.createObject(root)
            root.fakeNow = 6000
            banners.showEvent(event({ description: "first" }))
            banners.showEvent(event({ description: "second" }))
            var first = findChild(banners, "banner0")
            var timer = first.lifetime
            compare(timer.interval, 5000)
            verify(timer.running)
            timer.triggered()
            compare(banners.banners.count, 1)
            compare(banners.banners.get(0).description, "second")
            var second = findChild(banners, "banner0")
            mouseClick(second)
            compare(root.sidebar.calls, ["openPageNotification "], "a click opens the notifications page")
            mouseClick(second.closeButton)
            compare(banners.banners.count, 0, "the close button removes it")
            banners.destroy()
        }
    }

    TestCase {
        name: "NotificationsPage"
        when: windowShown

        // The page window goes with the file: a window still drawing pictures at the end of the
        // program keeps them alive.
        function cleanupTestCase() {
            root.closeWindow()
            tryVerify(function () { return root.pageWindowGone }, 1000)
        }

        function init() {
            root.reset()
            AdapterListModel.currentItem = fixtures.adapter.createObject(root)
        }
        function openPage() {
            var page = root.load("qrc:/qml/PageNotifications.qml")
            verify(page !== null, "the notifications page loads")
            return page
        }

        function test_followsTheAdapter() {
            var page = openPage()
            compare(page.events.adapterSN, "HXV24A000173")
            compare(page.events.sourceModel, EventListModel, "the page lists the event log")
            AdapterListModel.currentItem = null
            compare(page.events.adapterSN, "", "no adapter lists nothing")
        }

        function test_dates_data() {
            var when = new Date(2026, 2, 7, 14, 5)
            return [
                { tag: "English", locale: "en_GB", when: when, text: "7 March 2026 at 14:05" },
                { tag: "Japanese", locale: "ja_JP", when: when, text: "2026年03月07日 午後2時5分" },
                { tag: "Simplified Chinese", locale: "zh_CN", when: when, text: "2026年03月07日 下午2点5分" }
            ]
        }
        function test_dates(data) {
            var page = openPage()
            compare(page.dateText(data.when, Qt.locale(data.locale)), data.text)
        }

        function test_sorting() {
            var page = openPage()
            compare(page.sortArrow("dateTime"), "down", "newest first at start")
            compare(page.sortArrow("source"), "")
            page.events.sortByEventSource()
            compare(page.sortArrow("source"), "down")
            compare(page.sortArrow("dateTime"), "")
            page.events.sortByEventSource()
            compare(page.sortArrow("source"), "up")
        }

        function test_filters() {
            var page = openPage()
            var warning = findChild(page, "warningFilter")
            verify(warning.checked)
            page.events.warningSeverityFilter = false
            verify(!warning.checked, "the check box follows the proxy")
            warning.checked = true
            warning.clicked()
            verify(page.events.warningSeverityFilter, "and the proxy the check box")
        }

        function test_rowsAndDelete() {
            var page = openPage()
            FakeRows.setRows("EventSortingProxyModel", [
                { evtSeverity: EnumTypes.EvtSeverity_Info, description: "Array \"<i>A</i>\" created", source: "Array",
                  dateTime: new Date(2026, 0, 1, 9, 0) },
                { evtSeverity: EnumTypes.EvtSeverity_Critical, description: "Disk 2 failed", source: "Disk",
                  dateTime: new Date(2026, 0, 2, 9, 0) }
            ])
            compare(page.rows.count, 2)
            verify(page.rows.height >= 6 * page.rowHeight, "at least six rows")
            page.events.remove(0)
            compare(page.events.calls, ["remove 0"])
            compare(page.rows.count, 1)
        }

        function test_seenEventsResetTheBell() {
            var page = openPage()
            var bell = bellComponent.createObject(root)
            insertRows(3)
            compare(bell.counter, 3)
            FakeRows.setRows("EventSortingProxyModel", [{ evtSeverity: EnumTypes.EvtSeverity_Info, description: "x",
                                                        source: "Disk", dateTime: new Date() }])
            verify(page.seenTimer.running)
            compare(page.seenTimer.interval, 100)
            page.seenTimer.triggered()
            compare(bell.counter, 0)
            bell.destroy()
        }
        function insertRows(count) {
            EventListModel.rowsInserted(null, 0, count - 1)
        }

        function test_clearAll() {
            var page = openPage()
            var seen = 0
            root.messenger.noMoreNewEvents.connect(function () { seen += 1 })
            page.askClearAll()
            compare(root.lastWizardUrl(), "qrc:///qml/Wizards/Warnings/ClearAllNotificationsWarning.qml")
            root.wizardLoader.item.deleteAll()
            compare(page.events.calls, ["clearAll"])
            compare(seen, 1)
        }

        function test_downloadLog() {
            var page = openPage()
            compare(page.fileDialog.title, "Download events log")
            compare(page.fileDialog.nameFilters, ["Kelvor log files (*.log)", "All files (*.*)"])
            page.fileDialog.accepted()
            compare(page.events.calls.length, 1)
            verify(page.events.calls[0].indexOf("downloadLog") === 0)
        }
    }
}

import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10

// The program's main window over a machine of four devices: a controller enclosure with a free
// disk past its SMART thresholds, a two-bay enclosure rebuilding its mirror (bay 2 at 40 %, 6 % a
// minute, slow enough that the seconds the program's own requests take show no step), and a
// two-bay and an HID enclosure whose mirrors are degraded. The rebuild's job shows what the
// enclosure reports and moves as it moves. At the smallest size, taken as a spare, the disk past
// its thresholds shows in its array's table of disks, whose SMART link tells why it has no
// attribute, every caption whole (English and German).
TestCase {
    id: testCase
    name: "RebuildAndWarnings"
    when: windowShown

    property var window: null
    readonly property string controllerSerial: "QLW240000011"
    readonly property string rebuildingSerial: "ALD2B0007001"
    readonly property string degradedDockSerial: "ALD2B0007002"
    readonly property string degradedArchiveSerial: "KLVHID007003"

    function snapshot(name) {
        if (screenshotFolder === "")
            return
        var saved = false
        window.screenLoader.Window.contentItem.grabToImage(function (result) {
            saved = result.saveToFile(screenshotFolder + "/" + name)
        })
        tryVerify(function () { return saved }, 5000, "picture " + name)
    }
    function adapterIndex(wanted) {
        for (var i = 0; i < AdapterListModel.count; ++i) {
            if (AdapterListModel.get(i).serial === wanted)
                return i
        }
        return -1
    }
    function hamburger() { return window.screenLoader.item.hamburgerButton }
    function sidebar() { return window.screenLoader.item.sidebarView }
    function page() { return sidebar().pageLoader.item }
    function statusBar() { return window.screenLoader.item.statusBar }
    // The poller asks every few seconds; the test asks at once.
    function fetchEvents() { NotificationReceiver.fetchAllEvents() }
    function select(serial) {
        hamburger().selectDevice(adapterIndex(serial))
        tryVerify(function () { return AdapterListModel.currentItem && AdapterListModel.currentItem.serial === serial })
    }
    // The first item under `item` (itself included) that `matches`.
    function findItem(item, matches) {
        if (!item)
            return null
        if (matches(item))
            return item
        var children = item.children || []
        for (var i = 0; i < children.length; ++i) {
            var found = findItem(children[i], matches)
            if (found)
                return found
        }
        return null
    }
    // The caption of the sidebar entry that shows `caption`.
    function sidebarCaption(group, caption) {
        return findItem(group, function (item) {
            return item.objectName === "caption" && item.text === caption
        })
    }
    // Whether a sidebar caption shows whole: as wide as its text and ending inside the sidebar.
    function showsWhole(label) {
        return label.width >= label.implicitWidth && label.mapToItem(sidebar(), label.width, 0).x <= sidebar().width
    }
    // Waits until `item` stays where it is on the screen between two frames.
    function settled(item) {
        var last = null
        tryVerify(function () {
            var at = item.mapToItem(window.contentItem, 0, 0)
            var still = last !== null && at.x === last.x && at.y === last.y
            last = at
            waitForRendering(window.contentItem)
            return still
        }, 15000, "the item settles")
    }
    function menuRow(serial) {
        var rows = findChild(hamburger(), "deviceRows")
        return rows.itemAt(adapterIndex(serial))
    }
    function wizard() { return window.wizardLoader.item }
    function settle() {
        tryVerify(function () { return !wizard() || !wizard().animationRunning })
    }
    // The sidebar's entry of an array, by its caption.
    function arrayEntry(name) {
        return findItem(findChild(findChild(sidebar(), "arraysGroup"), "content"), function (item) {
            return item.arrow !== undefined && item.caption === name
        })
    }
    // The language of that name, picked on the application settings page; the screen is built anew.
    function chooseLanguage(name) {
        sidebar().openPageApplicationSettings()
        var settings = page()
        for (var row = 0; row < settings.languageProxy.count; ++row) {
            if (settings.languageProxy.get(row, "languageName") === name) {
                settings.chooseLanguage(row)
                waitForRendering(window.contentItem)
                return
            }
        }
        fail("no language " + name)
    }
    // Ledger's Manage dialog on its Add-spare page, opened with the mouse from the array's page.
    function openAddSpare() {
        sidebar().openPageArray(0)
        tryCompare(page(), "objectName", "pageArray")
        var manage = null
        tryVerify(function () {
            manage = findChild(page(), "manageButton")
            return manage !== null && manage.visible && manage.enabled
        }, 5000, "Manage")
        waitForRendering(window.contentItem)
        mouseClick(manage)
        tryVerify(function () { return wizard() !== null }, 5000, "Manage opens its dialog")
        settle()
        compare(wizard().currentPage.objectName, "manageMenuPhase")
        mouseClick(wizard().currentPage.spareLink)
        tryVerify(function () { return wizard().currentPage.objectName === "addSparePhase" }, 5000)
        settle()
        return wizard().currentPage
    }
    function cell(phase, name) {
        var found = findChild(phase, name)
        verify(found, name)
        return found
    }

    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    function test_1_theWindowListsEveryDevice() {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: 1280, height: 800 })
        waitForRendering(window.contentItem)
        tryVerify(function () { return window.screenLoader.item !== null }, 5000, "the back end starts")
        // Every family has ended its first enumeration when the back end has started.
        compare(AdapterListModel.count, 4, "the four devices are listed")
        for (var serial of [controllerSerial, rebuildingSerial, degradedDockSerial, degradedArchiveSerial])
            verify(adapterIndex(serial) >= 0, serial)
    }

    function test_2_eachDeviceIsReadWhenChosen() {
        for (var serial of [rebuildingSerial, degradedDockSerial, degradedArchiveSerial]) {
            select(serial)
            tryCompare(PackageVDListModel, "count", 1, 5000, "the mirror of " + serial)
        }
        select(controllerSerial)
        tryCompare(PackageVDListModel, "count", 1, 5000, "the controller's mirror")
        tryCompare(PDListModel, "count", 4, 5000, "its four disks")
        compare(PackageVDListModel.get(0, "name"), "Ledger")
    }

    function test_4_aTwoBayRebuildShowsWhatTheEnclosureReportsAndMoves() {
        select(rebuildingSerial)
        tryCompare(PackageVDListModel, "count", 1, 5000, "the dock's mirror")
        tryVerify(function () { return BackgroundTaskListModel.count === 1 }, 5000, "the rebuild is a job")
        var job = function (role) { return BackgroundTaskListModel.get(0, role) }
        tryVerify(function () { return job("supportBGAPercentage") === true }, 5000, "the job has a percentage")
        compare(job("percentage"), 40)
        compare(findChild(statusBar(), "summaryText").text, "1 job running")

        // The job list draws the percentage under its bar.
        mouseClick(findChild(statusBar(), "showMoreLink"))
        var percentage = null
        tryVerify(function () {
            percentage = findItem(window.contentItem, function (item) { return item.objectName === "percentageText" })
            return percentage !== null && percentage.visible
        }, 5000, "the job list")
        compare(percentage.text, "40%")
        var frame = findItem(window.screenLoader.Window.contentItem,
                             function (item) { return item.objectName === "taskViewFrame" })
        tryVerify(function () { return frame.y === frame.restY }, 5000, "the job list is up")
        waitForRendering(window.contentItem)
        snapshot("twobay-rebuild-40.png")

        // 6 % a minute: five minutes on, the enclosure's counters read 70 %. The program's own pauses
        // move the machine's clock too, so on a busy machine the counters may be read a few seconds
        // later, at 71 % or so.
        verify(machine.letTimePass(300000))
        tryVerify(function () { fetchEvents(); return job("percentage") >= 70 && job("percentage") < 80 }, 10000,
                  "the job moves")
        tryCompare(percentage, "text", job("percentage") + "%")
        waitForRendering(window.contentItem)
        snapshot("twobay-rebuild-70.png")

        // The enclosure ends the rebuild by itself five minutes later, and the job with it.
        verify(machine.letTimePass(301000))
        compare(machine.arrayState(rebuildingSerial), 0)
        tryVerify(function () { fetchEvents(); return BackgroundTaskListModel.get(0, "ready") === true }, 10000,
                  "the job is done")
    }

    // At the smallest size in German, the free disk past its thresholds is taken as the mirror's
    // spare: its sidebar entry shows its caption whole, and the SMART link of its row in the array's
    // table of disks opens the table, which says why it is empty. In English again, the captions
    // still show whole.
    function test_7_theSpareTakenPastItsThresholdsIsToldInItsSmartTable() {
        window.width = 960
        window.height = 536
        select(controllerSerial)
        tryCompare(PDListModel, "count", 4, 5000, "the controller's disks")
        chooseLanguage("Deutsch")
        var free = findChild(sidebar(), "freeDisksGroup")
        free.expanded = false
        waitForRendering(window.contentItem)
        var title = findChild(free, "headerLabel")
        verify(showsWhole(title), "the closed group's title shows whole: " + title.text)
        var phase = openAddSpare()
        mouseClick(cell(phase, "freeDisk3"))
        compare(wizard().selectedDisks, [3])
        mouseClick(phase.rightButton)
        tryVerify(function () { return wizard() === null }, 5000, "Add closes the dialog")
        tryVerify(function () {
            fetchEvents()
            return PackageVDListModel.currentItem.spareDisks.length === 1
        }, 5000, "disk 3 is the mirror's spare")

        var arrays = findChild(sidebar(), "arraysGroup")
        arrays.expanded = true
        var ledger = null
        tryVerify(function () { ledger = arrayEntry("Ledger"); return ledger !== null })
        ledger.expanded = true
        var spare = null
        tryVerify(function () {
            spare = sidebarCaption(ledger.content, "Festplatte 3 (Ersatz)")
            return spare !== null
        }, 5000, "the spare's entry")
        tryCompare(findChild(arrays, "content"), "opacity", 1)
        tryCompare(ledger.content, "opacity", 1)
        waitForRendering(window.contentItem)
        verify(showsWhole(spare), "the caption shows whole: " + spare.text)
        snapshot("sidebar-spare-de-960x536.png")

        // The spare's row is the table's last: the window is made tall enough to show it.
        window.height = 800
        sidebar().openPageArray(0)
        tryCompare(page(), "objectName", "pageArray")
        var disks = page().tabs.getTab(0).item
        var spareRow = null
        tryVerify(function () {
            for (var i = 0; i < disks.diskRows.count; ++i) {
                var candidate = findChild(disks, "diskRow" + i)
                if (candidate && candidate.disk.id === 3)
                    spareRow = candidate
            }
            return spareRow !== null
        }, 5000, "the spare's row")
        verify(spareRow.smartLink.visible && spareRow.smartLink.enabled)
        waitForRendering(window.contentItem)
        snapshot("array-disks-spare-de-960x800.png")
        settled(spareRow.smartLink)
        mouseClick(spareRow.smartLink)
        tryVerify(function () { return window.popupLoader.item && window.popupLoader.item.objectName === "smartStatusInfo" },
                  15000)
        verify(window.popupLoader.item.thresholdsNote.visible)
        window.popupLoader.item.close()

        window.height = 536
        chooseLanguage("English")
        arrays = findChild(sidebar(), "arraysGroup")
        arrays.expanded = true
        tryVerify(function () { ledger = arrayEntry("Ledger"); return ledger !== null })
        ledger.expanded = true
        tryVerify(function () {
            spare = sidebarCaption(ledger.content, "Disk 3 (spare)")
            return spare !== null
        }, 5000, "the spare's entry")
        tryCompare(findChild(arrays, "content"), "opacity", 1)
        tryCompare(ledger.content, "opacity", 1)
        waitForRendering(window.contentItem)
        verify(showsWhole(spare), "the caption shows whole: " + spare.text)
        snapshot("sidebar-spare-en-960x536.png")
    }
}

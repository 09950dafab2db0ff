import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10

// The program's main window over a controller enclosure whose global spare (disk 3) is past its
// SMART thresholds, beside a mirror and a healthy free disk. Closed, the GLOBAL SPARE group carries
// the spare's sign, as a closed group of arrays or of free disks carries the sign of a flagged disk
// it hides; open, the sign is on the spare's own entry.
TestCase {
    id: testCase
    name: "FlaggedGlobalSpare"
    when: windowShown

    property var window: null

    function sidebar() { return window.screenLoader.item.sidebarView }
    function snapshot(name) {
        if (screenshotFolder === "")
            return
        var saved = false
        window.screenLoader.Window.contentItem.grabToImage(function (result) {
            saved = result.saveToFile(screenshotFolder + "/" + name)
        })
        tryVerify(function () { return saved }, 5000, "picture " + name)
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
    function sidebarEntry(group, caption) {
        return findItem(group, function (item) {
            return item.diskWarning !== undefined && item.captionItem && item.captionItem.text === caption
        })
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: 960, height: 536 })
        waitForRendering(window.contentItem)
        tryVerify(function () { return window.screenLoader.item !== null }, 5000, "the back end starts")
        tryVerify(function () { AdapterListModel.fetchAll(); return AdapterListModel.count === 1 }, 20000,
                  "the enclosure is listed")
        tryCompare(PDListModel, "count", 4, 5000, "its four disks")
    }
    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    function test_theClosedGlobalSpareGroupCarriesTheSignOfTheSpareItHides() {
        var spares = sidebar().globalSpareGroup
        tryVerify(function () { return spares.visible }, 5000, "the spares group")
        compare(spares.headerCaption, "GLOBAL SPARE")
        spares.expanded = false
        sidebar().arraysGroup.expanded = false
        sidebar().freeDisksGroup.expanded = false
        tryVerify(function () { return spares.diskWarning.visible }, 5000, "the closed GLOBAL SPARE")
        verify(!sidebar().arraysGroup.diskWarning.visible, "the mirror's disks are healthy")
        verify(!sidebar().freeDisksGroup.diskWarning.visible, "so is the free disk")
        waitForRendering(window.contentItem)
        verify(!spares.headerToolTip.label.truncated, "the title shows whole beside the sign")
        snapshot("sidebar-closed-global-spare-960x536.png")

        spares.expanded = true
        verify(!spares.diskWarning.visible, "open, the sign is on the spare's entry")
        var entry = null
        tryVerify(function () {
            entry = sidebarEntry(spares.content, "Disk 3")
            return entry !== null && entry.diskWarning.visible
        }, 5000, "the spare's entry with its sign")
        tryCompare(spares.content, "opacity", 1)
        waitForRendering(window.contentItem)
        snapshot("sidebar-open-global-spare-960x536.png")
    }
}

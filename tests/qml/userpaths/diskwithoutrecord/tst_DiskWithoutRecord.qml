import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10
import UserPaths 1.0

// Two controllers in the program's own window: the first is current, and the second, read off the
// window's thread at each list refresh, gives no record of one disk of its RAID 5 while its lists
// still list that disk. Its reads are kept all the same, and when its array loses that disk the
// device menu flags it at the next refresh.
TestCase {
    id: testCase
    name: "DiskWithoutRecord"
    when: windowShown

    property var window: null
    readonly property string currentSerial: "HXV24A000173"
    readonly property string otherSerial: "HXV24A000288"
    // The disk of the other controller whose record it withholds, a member of its array.
    readonly property int diskWithoutRecord: 2

    function hamburger() { return window.screenLoader.item.hamburgerButton }
    function pollEvents() {
        NotificationReceiver.fetchAllEvents()
        wait(0)
    }
    function snapshot(name) {
        if (screenshotFolder === "")
            return
        var saved = false
        window.screenLoader.Window.contentItem.grabToImage(function (result) {
            saved = result.saveToFile(screenshotFolder + "/" + name)
        })
        tryVerify(function () { return saved }, 5000, "picture " + name)
    }
    function closePopups() {
        while (window.popupLoader.item) {
            window.popupLoader.closePopup()
            wait(0)
        }
    }
    function adapterRow(serial) {
        for (var i = 0; i < AdapterListModel.count; ++i) {
            if (AdapterListModel.get(i).serial === serial)
                return i
        }
        return -1
    }
    // The device rows of the open device menu, by serial.
    function menuRows() {
        var rows = {}
        var children = hamburger().menu.frame.contentHolder.children[0].children
        for (var i = 0; i < children.length; ++i) {
            if (children[i].device !== undefined)
                rows[children[i].device.serial] = children[i]
        }
        return rows
    }
    function openMenu() {
        var menu = hamburger()
        mouseClick(menu.nameLabel)
        verify(menu.menu.showing, "the menu opens on the click")
        tryCompare(menu.menu, "heightFactor", 1)
        return menuRows()
    }
    function closeMenu() {
        hamburger().toggleMenu()
        verify(!hamburger().menu.showing)
    }
    // A list refresh, the seconds the family's reader leaves the window after a listing, and the
    // window quiet until the other controller's read has ended with something new; then a poll
    // takes it.
    function aRefresh(what) {
        var before = TestMachine.storageReadAside(otherSerial)
        AdapterListModel.fetchAll()
        verify(TestClock.advanceSeconds(3))
        tryVerify(function () {
            var storage = TestMachine.storageReadAside(otherSerial)
            return storage !== "" && storage !== before
        }, 10000, what)
        pollEvents()
    }
    function otherHealth() { return hamburger().deviceHealthState(otherSerial, false) }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: 960, height: 536 })
        waitForRendering(window.contentItem)
        tryVerify(function () { return window.screenLoader.item !== null }, 5000, "the back end starts")
        window.update()
        waitForRendering(window.contentItem)
        tryVerify(function () { return PackageVDListModel.count === 1 }, 5000, "the current controller's array is read")
        window.mailServerCheckDelay.running = false
        window.mailServerCheckDelay.startedAt = 0
        window.delayedStartupCheck()
        closePopups()
    }
    function cleanupTestCase() {
        TestMachine.setControllerDiskOffline(otherSerial, diskWithoutRecord, false)
        if (window) {
            window.close()
            window.destroy()
        }
    }

    // The other controller is read though one disk's record does not come: every disk is in the
    // read, that one as the disk list has it. Its array then loses that disk, which the disk list
    // and the array list tell: the next refresh flags it in the device menu, the current controller
    // unflagged; back online, the refresh after clears it.
    function test_aControllerNotCurrentIsFlaggedWhenItsArrayDegradesThoughADisksRecordDoesNotCome() {
        tryVerify(function () { return adapterRow(otherSerial) >= 0 }, 15000, "the other controller is listed")
        compare(AdapterListModel.currentItem.serial, currentSerial)
        aRefresh("the other controller is read")
        var facts = AdapterListModel.devicesStorage[otherSerial]
        verify(facts !== undefined, "its read reached the window")
        compare(facts.disksPastThresholds.length, 4, "every disk of it")
        compare(otherHealth(), "ok", "healthy when read")

        verify(TestMachine.setControllerDiskOffline(otherSerial, diskWithoutRecord, true))
        try {
            aRefresh("read again once its array lost a disk")
            compare(otherHealth(), "warning",
                    "flagged after the next refresh: " + JSON.stringify(AdapterListModel.devicesStorage[otherSerial]))
            compare(AdapterListModel.currentItem.serial, currentSerial, "the first controller stays current")
            var rows = openMenu()
            waitForRendering(window.contentItem)
            snapshot("device-menu-controller-degraded-without-a-disks-record.png")
            verify(rows[otherSerial].warningShown, "the controller whose array lost a disk")
            verify(!rows[currentSerial].warningShown, "the healthy current controller")
            closeMenu()
        } finally {
            TestMachine.setControllerDiskOffline(otherSerial, diskWithoutRecord, false)
        }
        aRefresh("read again once the disk is back")
        compare(otherHealth(), "ok", "no longer flagged after the refresh after")
    }
}

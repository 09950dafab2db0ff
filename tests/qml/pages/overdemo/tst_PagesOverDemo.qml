import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import DemoMachine 1.0
import "qrc:/qml/Controls"

// The array and disk pages over the demo machine: arrays Media (RAID 5, disks 1-4) and Projects
// (RAID 1, disks 5-6), disk 7 a global spare, disk 8 free.
DemoHarness {
    id: root

    property real fakeNow: 0
    Component {
        id: bannersComponent
        FeedbackNotification { now: function () { return root.fakeNow } }
    }
    Component {
        id: bellComponent
        BellNotificationsPopup {}
    }

    TestCase {
        name: "PagesOverDemo"
        when: windowShown

        function initTestCase() {
            App.init()
            tryCompare(PDListModel, "count", 8)
            tryCompare(PackageVDListModel, "count", 2)
        }
        function cleanup() {
            root.pageLoader.source = ""
            root.wizardLoader.source = ""
        }

        function test_arrayPageShowsItsDisks() {
            var page = root.load("qrc:/qml/PageArray.qml", { modelIndex: 0 })
            compare(page.currentArray.name, "Media")
            compare(page.nameField.text, "Media")
            var disks = page.tabs.getTab(0).item
            verify(disks !== null)
            compare(disks.diskRows.count, 4)
            var first = disks.diskRows.itemAt(0)
            compare(first.disk.id, 1)
            compare(disks.diskLabel(first.disk), "Disk 1")
            compare(first.capacityLabel.text, "4.0 TB")
            verify(first.smartLink.enabled, "the demo disks report SMART")
            verify(first.infoLink.visible)
            compare(findChild(disks, "diskCountText").text, "4 disks")
            compare(page.maintenanceTabEnabled, true)
        }

        function test_renameReachesTheDevice() {
            var page = root.load("qrc:/qml/PageArray.qml", { modelIndex: 1 })
            compare(page.commitName("Media"), "duplicate")
            compare(page.commitName("<i>Proj</i> \"2\""), "sent")
            tryCompare(PackageVDListModel.currentItem, "name", "<i>Proj</i> \"2\"")
            compare(page.nameField.text, "<i>Proj</i> \"2\"")
            compare(page.commitName("Projects"), "sent")
            tryCompare(PackageVDListModel.currentItem, "name", "Projects")
        }

        function test_freeDiskBecomesAGlobalSpare() {
            var row = root.diskRow(8)
            var page = root.load("qrc:/qml/PageDisk.qml", { modelIndex: row })
            compare(page.currentDisk.id, 8)
            compare(page.role, "free")
            compare(page.options, ["diskCheck", "addSpare", "addToArray"])
            page.addSpareOption.checked = true
            compare(page.spareEntries[page.spareEntries.length - 1].name, "Global spare")
            compare(page.spareChoice, -1, "two arrays: nothing chosen yet")
            page.addSpareChoice.activated(page.spareEntries.length - 1)
            // The device's event reaches the bell and, once the quiet start is over, a banner.
            var bell = bellComponent.createObject(root)
            var banners = bannersComponent.createObject(root)
            root.fakeNow = 5000
            // A second later than the demo's own spare event, which would otherwise hide this one.
            DemoClock.advanceSeconds(1)
            page.apply()
            compare(root.sidebar.calls, ["openPageGlobalSpare " + row])
            tryVerify(function () { return PDListModel.currentItem && PDListModel.currentItem.isGlobalSpare }, 2000,
                      "the device reports disk 8 as a global spare")
            compare(page.role, "globalSpare")
            compare(findChild(page, "diskTitle").text, "Disk 8 (Global spare)")
            compare(bell.badgeText, "1")
            compare(banners.banners.count, 1)
            compare(banners.banners.get(0).description, "Disk 8 has been assigned as a spare drive.")
            bell.destroy()
            banners.destroy()

            // And back: the remove-spare wizard frees it.
            page.removeSpareOption.checked = true
            page.apply()
            var wizard = root.wizardLoader.item
            verify(wizard !== null)
            DemoClock.advanceSeconds(1)
            mouseClick(wizard.currentPage.rightButton)
            tryVerify(function () { return PDListModel.currentItem && PDListModel.currentItem.isFree }, 2000,
                      "disk 8 is free again")
            compare(root.sidebar.calls[root.sidebar.calls.length - 1], "openPageFreeDisk " + row)
        }
    }
}

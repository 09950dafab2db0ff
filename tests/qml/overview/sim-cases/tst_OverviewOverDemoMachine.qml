import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10

// The demo machine: one USB enclosure with "Media" (RAID 5 over disks 0 to 3, reachable over
// USB), "Projects" (RAID 1), a global spare and one free disk.
Item {
    id: root
    width: 1100
    height: 700

    property var wizards: []
    property var sidebar: QtObject {
        function openPageArray(row) {}
    }
    function showWizard(url, props) {
        wizards = wizards.concat([{ url: String(url), props: props }])
    }

    TestCase {
        id: test
        name: "OverviewOverDemoMachine"
        when: windowShown

        property var page: null

        function initTestCase() {
            App.init()
        }

        function init() {
            root.wizards = []
            tryCompare(PackageVDListModel, "count", 2)
            var component = Qt.createComponent("qrc:/qml/PageOverview.qml")
            compare(component.status, Component.Ready, component.errorString())
            page = createTemporaryObject(component, root, { width: root.width, height: root.height })
        }
        function rowNamed(name) {
            for (var i = 0; i < PackageVDListModel.count; ++i) {
                var row = findChild(page, "arrayRow" + i)
                if (row && row.row.name === name)
                    return row
            }
            fail("no row " + name)
        }
        function menuEntry(row, name) {
            mouseClick(findChild(row, "actionArea"))
            verify(row.actionMenu.dropDown.showing)
            var position = row.menuEntryNames.indexOf(name)
            verify(position >= 0, name + " offered: " + row.menuEntryNames)
            return row.actionMenu.list.view.itemAtIndex(position).item.item
        }

        function test_demoDeviceOverview() {
            compare(findChild(page, "overviewTitle").text, "RAID ARRAYS")
            verify(!findChild(page, "createArrayButton").visible, "one free disk is not enough for an array")
            verify(findChild(page, "usbNote").visible)
            compare(findChild(rowNamed("Media"), "cells").opacity, 1)
            compare(findChild(rowNamed("Projects"), "cells").opacity, 0.4, "USB reaches only the array with disk 1")
            compare(findChild(rowNamed("Media"), "statusText").color, "#222222")
        }

        function cacheSwitch(row) {
            if (row.actionMenu.dropDown.showing)
                row.actionMenu.dropDown.close()
            var toggle = findChild(menuEntry(row, "diskCache"), "entrySwitch")
            // The menu keeps its entries while it is closed and opened again, and the switch's
            // handle slides to the device's setting: a click lands where the user sees it at rest.
            var handle = toggle.__panel.__handle
            tryVerify(function () { return handle.x === (toggle.checked ? toggle.__panel.max : toggle.__panel.min) },
                      5000, "the switch's handle comes to rest")
            return toggle
        }

        function test_diskCacheSwitchFollowsTheDevice() {
            var row = rowNamed("Media")
            var before = row.row.pdCache == EnumTypes.PDCache_Enable
            var toggle = cacheSwitch(row)
            compare(toggle.checked, before, "the switch shows the device's setting")
            mouseClick(toggle)
            tryVerify(function () { return (row.row.pdCache == EnumTypes.PDCache_Enable) === !before },
                      5000, "the row was read again")
            toggle = cacheSwitch(row)
            compare(toggle.checked, !before)
            mouseClick(toggle)
            tryVerify(function () { return (row.row.pdCache == EnumTypes.PDCache_Enable) === before })
            compare(cacheSwitch(row).checked, before)
        }

        function test_renameOverTheDevice() {
            var row = rowNamed("Media")
            mouseClick(menuEntry(row, "rename"))
            compare(root.wizards.length, 1)
            var rename = root.wizards[0].props.callback
            compare(rename("Projects"), false, "another array has that name")
            compare(row.row.name, "Media")
            compare(rename("Archive"), true)
            tryCompare(row.row, "name", "Archive")
            compare(rename("Media"), true)
            tryCompare(row.row, "name", "Media")
        }
    }
}

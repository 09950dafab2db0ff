import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10

PageHarness {
    id: root

    ArrayFixtures { id: fixtures }
    PackageVDItemManageFunctionHelper { id: helper }

    TestCase {
        name: "ArrayDisks"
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

        function openTab(arrayProps) {
            PackageVDListModel.rows = [fixtures.array.createObject(root, arrayProps || {})]
            PackageVDListModel.currentItem = PackageVDListModel.rows[0]
            var page = root.load("qrc:/qml/PageArrayDisks.qml", { modelIndex: 0, manageFunctionHelper: helper })
            verify(page !== null, "the disks tab loads")
            return page
        }

        function test_diskCount_data() {
            return [
                { tag: "no spare", disks: 4, spares: 0, text: "4 disk(s)" },
                { tag: "one spare", disks: 4, spares: 1, text: "4 disk(s) + spare" },
                { tag: "two spares", disks: 3, spares: 2, text: "3 disk(s) + 2 spare(s)" }
            ]
        }
        function test_diskCount(data) {
            var page = openTab()
            compare(page.diskCountText(data.disks, data.spares), data.text)
            // The same through the proxies the summary counts.
            var assigned = [], spares = []
            for (var i = 0; i < data.disks; ++i)
                assigned.push(fixtures.diskRow(i, i))
            for (var j = 0; j < data.spares; ++j)
                spares.push(fixtures.diskRow(10 + j, 10 + j))
            FakeRows.setRows("AssignedOnlyPDFilterProxyModel", assigned)
            FakeRows.setRows("DedicatedSpareFreeFilterProxyModel", spares)
            compare(findChild(page, "diskCountText").text, data.text)
        }

        // The summary names the level as the array's record describes it.
        function test_raidLevel() {
            var page = openTab({ raidDescription: "RAID 6" })
            compare(findChild(page, "raidText").text, "RAID 6")
        }

        function test_diskStatus_data() {
            var array = "Rebuilding (40%)"
            return [
                { tag: "offline disk", disk: { isOffline: true, isSmartChecking: true }, text: "Missing", error: true },
                { tag: "free dedicated spare", disk: { isDedicatedSpare: true }, text: "--", error: false },
                { tag: "dedicated spare in a disk check", disk: { isDedicatedSpare: true, mediaPatrolRunningOnDrive: true,
                                                                  bgaPercentage: 12 }, text: "Disk check (12%)", error: false },
                { tag: "SMART check before the disk check", disk: { isAssigned: true, isSmartChecking: true,
                                                                    mediaPatrolRunningOnDrive: true, bgaPercentage: 30 },
                  text: "SMART running (30%)", error: false },
                { tag: "disk check of a member", disk: { isAssigned: true, mediaPatrolRunningOnDrive: true, bgaPercentage: 5 },
                  text: "Disk check (5%)", error: false },
                { tag: "assigned dedicated spare shows the array", disk: { isAssigned: true, isDedicatedSpare: true },
                  text: array, error: false },
                { tag: "plain member shows the array", disk: { isAssigned: true }, text: array, error: false }
            ]
        }
        function test_diskStatus(data) {
            var page = openTab()
            var status = page.diskStatus(data.disk, "Rebuilding (40%)")
            compare(status.text, data.text)
            compare(status.error, data.error)
        }

        function test_stateNotice_data() {
            return [
                { tag: "healthy", props: {}, url: "" },
                { tag: "broken RAID 5", props: { isBroken: true, isNoProtection: true },
                  url: "qrc:///qml/Wizards/Warnings/RAIDBrokenWarning.qml" },
                { tag: "broken RAID 0", props: { isBroken: true, raid: EnumTypes.RAID_0 },
                  url: "qrc:///qml/Wizards/Warnings/RAIDBrokenWarning.qml" },
                { tag: "unprotected RAID 0", props: { isNoProtection: true, raid: EnumTypes.RAID_0 },
                  url: "qrc:///qml/Wizards/Warnings/NoProtectionRAID0Warning.qml" },
                { tag: "unprotected RAID 5", props: { isNoProtection: true },
                  url: "qrc:///qml/Wizards/Warnings/NoProtectionOneDiskFailsWarning.qml" },
                { tag: "unprotected RAID 1", props: { isNoProtection: true, raid: EnumTypes.RAID_1 },
                  url: "qrc:///qml/Wizards/Warnings/NoProtectionOneDiskFailsWarning.qml" }
            ]
        }
        function test_stateNotice(data) {
            var page = openTab(data.props)
            compare(page.stateNoticeUrl(PackageVDListModel.currentItem), data.url)
            var strip = findChild(page, "warningStrip")
            compare(strip.visible, data.url !== "")
            if (data.url === "")
                return
            mouseClick(findChild(page, "moreInfoLink"))
            compare(root.lastWizardUrl(), data.url)
            tryVerify(function () { return root.wizardLoader.status === Loader.Ready }, 1000, "the notice loads")
        }

        function test_rows() {
            var page = openTab()
            FakeRows.setRows("ArrayTemplatePDFilterProxyModel", [
                fixtures.diskRow(0, 4),
                fixtures.diskRow(1, 5, { isOffline: true, isOnline: false }),
                fixtures.diskRow(2, 6, { isAssigned: false, isSpare: true, isDedicatedSpare: true, pdSmart: false })
            ])
            compare(page.diskRows.count, 3)
            var online = page.diskRows.itemAt(0), offline = page.diskRows.itemAt(1), spare = page.diskRows.itemAt(2)
            compare(online.capacityLabel.text, "4 TB")
            verify(online.smartLink.visible && online.smartLink.enabled)
            verify(online.infoLink.visible)
            compare(offline.statusLabel.text, "Missing")
            compare(offline.capacityLabel.text, "")
            verify(!offline.smartLink.visible, "a missing disk has no SMART link")
            verify(!offline.infoLink.visible, "a missing disk has no Info link")
            compare(spare.smartLink.text, "--")
            verify(!spare.smartLink.enabled)
            compare(page.diskLabel(spare.disk), "Disk 2 (spare)")
            compare(page.diskLabel(online.disk), "Disk 0")

            // Actions use the row of the disk list, not of the proxy.
            // The column lays the new rows out on the next frame.
            tryVerify(function () { return spare.y > offline.y && offline.y > online.y }, 1000)
            mouseClick(online.smartLink)
            compare(String(root.popupLoader.source), "qrc:///qml/SmartStatusInfo.qml")
            compare(PDListModel.extendCalls, [4])
            root.popupLoader.closePopup()
            mouseClick(online.infoLink)
            compare(root.lastWizardUrl(), "qrc:///qml/Wizards/SinglePDInfo/SinglePDInfoWizard.qml")
            compare(root.shownWizards[0].props.modelIndex, 4)
            online.openDiskCheck()
            compare(root.lastWizardUrl(), "qrc:///qml/Wizards/MediaPatrolPD/MediaPatrolPDWizard.qml")
            compare(root.shownWizards[1].props.modelIndex, 4)
        }

        // The map is as large as its device's picture, and the page lays out around it.
        function test_deviceMapTakesItsModelsSize_data() {
            return [
                { tag: "Hexvane", device: EnumTypes.SubDevice_Kelvor_Hexvane, size: [124, 164] },
                { tag: "Octvane", device: EnumTypes.SubDevice_Kelvor_Octvane, size: [240, 172] },
                { tag: "Alder", device: EnumTypes.SubDevice_Kelvor_Alder, size: [164, 109] },
                { tag: "no device", device: -1, size: [300, 200] }
            ]
        }
        function test_deviceMapTakesItsModelsSize(data) {
            if (data.device === -1)
                AdapterListModel.currentItem = null
            else
                AdapterListModel.currentItem.subDevice = data.device
            var page = openTab({ isBroken: true })
            var map = findChild(page, "deviceMap")
            compare([map.width, map.height], data.size)
            var strip = findChild(page, "warningStrip")
            verify(strip.visible)
            verify(strip.mapToItem(map, 0, 0).y >= map.height + 20, "what follows the map starts below it")
        }

        function test_smartColumnFollowsTheAdapter() {
            AdapterListModel.currentItem.supportSMARTStatus = false
            var page = openTab()
            FakeRows.setRows("ArrayTemplatePDFilterProxyModel", [fixtures.diskRow(0, 0)])
            var row = page.diskRows.itemAt(0)
            compare(row.smartLink.parent.width, 0)
            compare(row.statusLabel.parent.width, page.bodyWidth * 0.56)
        }

        function test_statusAndManage_data() {
            return [
                { tag: "not initialized", flags: { canRunInitialization: true }, status: "OK", link: true,
                  manage: false, twoBay: false, manageVisible: true },
                { tag: "initialized", flags: { canAddSpareDrive: true }, status: "OK (consistent)", link: false,
                  manage: true, twoBay: false, manageVisible: true },
                { tag: "two-bay without actions", flags: {}, status: "OK (consistent)", link: false,
                  manage: false, twoBay: true, manageVisible: false },
                { tag: "two-bay that can delete", flags: { canDeleteArray: true }, status: "OK (consistent)", link: false,
                  manage: true, twoBay: true, manageVisible: true }
            ]
        }
        function test_statusAndManage(data) {
            if (data.twoBay)
                AdapterListModel.currentItem.subDevice = EnumTypes.SubDevice_Kelvor_Alder
            PackageVDListModel.helperFlags = data.flags
            var page = openTab()
            compare(findChild(page, "statusText").text, data.status)
            var link = findChild(page, "notInitializedLink")
            compare(link.visible, data.link)
            compare(page.manageButton.enabled, data.manage)
            compare(page.manageButton.visible, data.manageVisible)
            if (data.link) {
                mouseClick(link)
                compare(root.lastWizardUrl(), "qrc:///qml/Wizards/ArrayMaintenance/InitializeArraySingleWizard.qml")
                compare(root.shownWizards[0].props.modelIndex, 0)
            }
        }
    }
}

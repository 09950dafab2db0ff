import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import OverviewFakes 1.0

// The stand-in of the main window for the overview tests: it records the wizards that pages open
// and the sidebar calls they make, and resets every stand-in between tests.
Item {
    id: fixture
    width: 1100
    height: 700

    property var wizards: []
    // The main window's note of the device a RAID change was last sent to.
    property string raidChangeSentTo: ""
    property var sidebar: QtObject {
        function openPageArray(row) { FakeState.record("openPageArray " + row) }
        function openPageUpdates() { FakeState.record("openPageUpdates") }
    }

    function showWizard(url, props) {
        wizards = wizards.concat([{ url: String(url), props: props }])
    }

    function adapter(fields) {
        var item = { encrypted: false, lowPowerMode: false, adapterLinkType: EnumTypes.AdapterLink_TB,
                     subDevice: EnumTypes.SubDevice_Kelvor_Hexvane, alias: "", subDeviceDescription: "Hexvane",
                     serial: "HXV24A000173" }
        for (var key in fields)
            item[key] = fields[key]
        return item
    }

    function arrayData(fields) {
        var row = { id: 0, name: "Media", sizeStr: "12 TB", raidDescription: "RAID 5", raidLevelDescription: "RAID 5",
                    raid: EnumTypes.RAID_5,
                    vdDistributionAvailable: 12e12, vdDistributionBackup: 4e12, vdBGA: EnumTypes.VDBGA_None,
                    vdStatus: EnumTypes.VDStatus_FunctionalAndInitialized, isBroken: false, isNoProtection: false,
                    vdConsistentStatusDescription: "Functional", supportInitialization: false,
                    supportMountViaUSBConnection: true, supportName: false, supportPDCache: false,
                    supportVDCache: false, supportRebuild: false, pdCache: EnumTypes.PDCache_Disable,
                    vdCache: EnumTypes.VDCache_Protection, missingDiskCount: 0, canRunUpgrade: false,
                    canAddSpareDrive: false, canDeleteArray: false, diskCountEnough: false }
        for (var key in fields)
            row[key] = fields[key]
        return row
    }

    // Sets the device and its arrays, then builds the page from the program's resources.
    function open(test, url, device, arrays) {
        AdapterListModel.currentItem = device
        AdapterListModel.count = device ? 1 : 0
        PackageVDListModel.clear()
        for (var i = 0; i < arrays.length; ++i)
            PackageVDListModel.append(arrays[i])
        var component = Qt.createComponent(url)
        if (component.status !== Component.Ready)
            test.fail(component.errorString())
        var page = test.createTemporaryObject(component, fixture, { width: fixture.width, height: fixture.height })
        test.verify(page, "page created")
        return page
    }

    function reset() {
        wizards = []
        raidChangeSentTo = ""
        FakeState.reset()
        App.reset()
        NotificationReceiver.fetchResult = false
        AdapterListModel.currentItem = null
        AdapterListModel.count = 0
        PackageVDListModel.clear()
        PackageVDListModel.currentItem = null
        PlatformInfo.os = "unknown"
        LogUI.clear()
    }
}

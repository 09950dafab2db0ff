import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import "qrc:/qml/Styles"

// The device menu of the header: names, switching devices, rescanning and the user requests.
MainWindowTestCase {
    id: testCase
    name: "DeviceMenu"

    function menu() { return screen().hamburgerButton }
    function twoDevices(immediate) {
        var features = { supportMute: true, supportIdentify: true, supportLowPowerMode: true,
                         supportOEMCommandImmediatelyExecuting: immediate, subDeviceDescription: "Kelvor Pentvane" }
        AdapterListModel.setAdapters([
            Object.assign({ serial: "P1", subDevice: 2, subDeviceCurrentName: "Pentvane", subDeviceCurrentNamePostfix: 1 }, features),
            Object.assign({ serial: "P2", subDevice: 2, subDeviceCurrentName: "Pentvane", subDeviceCurrentNamePostfix: 2 }, features)
        ], 0)
        AdapterListModel.currentItem.subDeviceCurrentName = "Pentvane"
    }
    function openMenu() {
        menu().toggleMenu()
        verify(menu().menu.showing)
        // Rows take clicks once the menu has unfolded.
        tryCompare(menu().menu, "heightFactor", 1)
        tryCompare(menu().menu, "widthFactor", 1)
    }
    function deviceRows() {
        var rows = []
        var column = menu().menu.frame.contentHolder.children[0]
        for (var i = 0; i < column.children.length; ++i) {
            if (column.children[i].subMenuArrowVisible !== undefined)
                rows.push(column.children[i])
        }
        return rows
    }

    function test_noDevice() {
        openWindow()
        compare(menu().nameLabel.text, "No Device")
        compare(String(menu().nameLabel.color), String(AppStyle.greyRegular))
        verify(!menu().enabled)
        menu().toggleMenu()
        verify(!menu().menu.showing)
    }

    function test_devicesOfOneModelAreToldApart() {
        twoDevices(true)
        openWindow()
        compare(menu().nameLabel.text, "Pentvane")
        menu().toggleMenu()
        verify(menu().menu.showing)
        var rows = deviceRows()
        compare(rows.map(function (r) { return r.text }), ["Pentvane", "Pentvane (2)"])
        verify(rows[0].selected)
        verify(!rows[1].selected)
        verify(rows[0].subMenuArrowVisible)
        menu().toggleMenu()
        verify(!menu().menu.showing)
    }

    // A device that is not current is judged by what the adapter list keeps of it; of one that
    // has said nothing yet nothing is claimed, healthy or not.
    function test_otherDevicesAreJudgedByWhatIsKnownOfThem_data() {
        return [
            { tag: "nothing known", facts: undefined, state: "unknown", sign: false },
            { tag: "healthy", facts: { arrayStatuses: [EnumTypes.VDStatus_FunctionalAndInitialized],
                                       disksPastThresholds: [false, false] }, state: "ok", sign: false },
            { tag: "a disk past its thresholds", facts: { arrayStatuses: [], disksPastThresholds: [false, true] },
              state: "warning", sign: true },
            { tag: "an array that lost its data", facts: { arrayStatuses: [EnumTypes.VDStatus_Offline],
                                                           disksPastThresholds: [] }, state: "serious", sign: true }
        ]
    }
    function test_otherDevicesAreJudgedByWhatIsKnownOfThem(data) {
        twoDevices(true)
        var storage = {}
        if (data.facts !== undefined)
            storage["P2"] = data.facts
        AdapterListModel.devicesStorage = storage
        openWindow()
        compare(menu().deviceHealthState("P2", false), data.state)
        openMenu()
        compare(deviceRows()[1].warningShown, data.sign)
        menu().toggleMenu()
    }

    function test_featuresOfADevice_data() {
        return [
            { tag: "asleep", device: { lowPowerMode: true, supportMute: true }, has: false },
            { tag: "no feature", device: { lowPowerMode: false }, has: false },
            { tag: "identify only", device: { supportIdentify: true }, has: true },
            { tag: "sleep only", device: { supportLowPowerMode: true }, has: true }
        ]
    }
    function test_featuresOfADevice(data) {
        openWindow()
        compare(menu().deviceHasFeatures(data.device), data.has)
    }

    function test_menuAnchor() {
        openWindow()
        compare(menu().menuAnchorFor(200, 200), Item.BottomRight)
        compare(menu().menuAnchorFor(100, 200), Item.Bottom)
        compare(menu().menuAnchorFor(99, 200), Item.BottomLeft)
    }

    function test_selectingADeviceRebuildsTheScreen() {
        twoDevices(true)
        openWindow()
        var before = screen()
        openMenu()
        mouseClick(deviceRows()[1])
        compare(AdapterListModel.calls, ["extendItem 1"])
        verify(screen() !== before)
        verify(!menu().menu.showing)
    }

    // What the scan asks of the back end: the device list scanned, then the arrays and disks read,
    // each once, as App.fetchAll() has them read.
    function scanCalls(adapterCalls, arrayFetches, diskFetches) {
        return { adapters: AdapterListModel.calls.slice(adapterCalls), arrays: PackageVDListModel.fetches - arrayFetches,
                 disks: PDListModel.fetches - diskFetches }
    }
    readonly property var oneScan: ({ adapters: ["fetchAll"], arrays: 1, disks: 1 })

    function test_rescan() {
        twoDevices(true)
        openWindow()
        var before = screen()
        openMenu()
        var calls = App.calls.length
        var adapterCalls = AdapterListModel.calls.length
        var arrayFetches = PackageVDListModel.fetches
        var diskFetches = PDListModel.fetches
        mouseClick(findChild(menu().menu, "rescanRow"))
        // The menu goes at once; the scan follows once the window has drawn without it.
        verify(!menu().menu.visible)
        compare(AdapterListModel.calls.length, adapterCalls)
        tryVerify(function () { return AdapterListModel.calls.length > adapterCalls })
        // One refresh, and none queued after it.
        compare(scanCalls(adapterCalls, arrayFetches, diskFetches), oneScan)
        wait(0)
        compare(App.calls.slice(calls), [])
        verify(screen() !== before)
    }

    // A window that draws nothing (minimised, hidden) swaps no frame: the scan runs all the same.
    function test_rescanWhileTheWindowDrawsNothing() {
        twoDevices(true)
        openWindow()
        window.visible = false
        var adapterCalls = AdapterListModel.calls.length
        var arrayFetches = PackageVDListModel.fetches
        var diskFetches = PDListModel.fetches
        menu().rescan()
        tryVerify(function () { return AdapterListModel.calls.length > adapterCalls }, 5000)
        compare(scanCalls(adapterCalls, arrayFetches, diskFetches), oneScan)
    }

    function test_subMenuOpensForTheHoveredDevice() {
        twoDevices(true)
        openWindow()
        openMenu()
        var second = deviceRows()[1]
        mouseMove(second, 10, 10)
        tryVerify(function () { return menu().subMenu.showing })
        compare(menu().subMenu.device.serial, "P2")
        mouseMove(findChild(menu().menu, "rescanRow"), 10, 10)
        verify(!menu().subMenu.showing)
    }

    function test_userRequestsGoToTheirDevice() {
        twoDevices(true)
        openWindow()
        menu().mute({ serial: "P2", supportOEMCommandImmediatelyExecuting: true })
        compare(App.calls.slice(1), ["hardExecCommand 0 " + EnumTypes.OEMValue_UserReqBuzzOff + " P2", "fetchAll"])
        compare(NotificationReceiver.fetches, 1)
        App.reset()
        menu().identify({ serial: "P1", supportOEMCommandImmediatelyExecuting: false })
        compare(App.calls, ["hardExecCommand 1 " + EnumTypes.OEMValue_UserReqIdentify + " P1", "fetchAll"])
    }

    function test_sleepAsksFirst_data() {
        return [{ tag: "device executes at once", immediate: true }, { tag: "device sleeps later", immediate: false }]
    }
    function test_sleepAsksFirst(data) {
        twoDevices(data.immediate)
        openWindow()
        var delay = menu().followUpDelay
        delay.now = function () { return testCase.fakeNow }
        menu().sleep({ serial: "P2", subDeviceDescription: "Kelvor Pentvane",
                       supportOEMCommandImmediatelyExecuting: data.immediate })
        compare(wizardName(), "SleepModeWarning.qml")
        compare(App.calls, ["init"], "nothing is sent before the confirmation")
        verify(findChild(window.wizardLoader.item, "question").text.indexOf("place Kelvor Pentvane into sleep mode") > 0)
        window.wizardLoader.item.sleep()
        compare(wizardName(), "")
        compare(App.calls[1], "hardExecCommand 0 " + EnumTypes.OEMValue_UserReqLowPower + " P2")
        compare(NotificationReceiver.fetches, 1)
        if (data.immediate) {
            compare(App.calls.slice(2), ["fetchAll"])
            compare(AdapterListModel.calls, [])
            verify(!delay.running)
            return
        }
        compare(App.calls.length, 2)
        compare(AdapterListModel.calls, ["fetchAll"])
        var before = screen()
        fakeNow += 2999
        delay.tick()
        compare(App.calls.length, 2)
        fakeNow += 1
        delay.tick()
        compare(NotificationReceiver.fetches, 2)
        compare(App.calls.slice(2), ["fetchAll"])
        verify(screen() !== before, "the main screen is rebuilt")
    }

    function test_lastDeviceGoneClosesTheMenu() {
        twoDevices(true)
        openWindow()
        menu().toggleMenu()
        verify(menu().menu.showing)
        AdapterListModel.reset()
        verify(!menu().enabled)
        verify(!menu().menu.showing)
    }
}

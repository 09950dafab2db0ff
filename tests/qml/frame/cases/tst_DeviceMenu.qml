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
        verify(findChild(menu(), "deviceMenu").showing)
        // Rows take clicks once the menu has unfolded.
        tryCompare(findChild(menu(), "deviceMenu"), "heightFactor", 1)
        tryCompare(findChild(menu(), "deviceMenu"), "widthFactor", 1)
    }
    function deviceRows() {
        var rows = []
        var column = findChild(menu(), "deviceMenu").frame.contentHolder.children[0]
        for (var i = 0; i < column.children.length; ++i) {
            if (column.children[i].subMenuArrowVisible !== undefined)
                rows.push(column.children[i])
        }
        return rows
    }

    function test_noDevice() {
        openWindow()
        compare(findChild(menu(), "nameLabel").text, "No Device")
        compare(String(findChild(menu(), "nameLabel").color), String(AppStyle.greyRegular))
        verify(!menu().enabled)
        menu().toggleMenu()
        verify(!findChild(menu(), "deviceMenu").showing)
    }

    function test_devicesOfOneModelAreToldApart() {
        twoDevices(true)
        openWindow()
        compare(findChild(menu(), "nameLabel").text, "Pentvane")
        menu().toggleMenu()
        verify(findChild(menu(), "deviceMenu").showing)
        var rows = deviceRows()
        compare(rows.map(function (r) { return r.text }), ["Pentvane", "Pentvane (2)"])
        verify(rows[0].selected)
        verify(!rows[1].selected)
        verify(rows[0].subMenuArrowVisible)
        menu().toggleMenu()
        verify(!findChild(menu(), "deviceMenu").showing)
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
        verify(!findChild(menu(), "deviceMenu").showing)
    }

    // The scan closes the menu, asks the back end to read everything again and rebuilds the
    // main screen.
    function test_rescan() {
        twoDevices(true)
        openWindow()
        var before = screen()
        openMenu()
        var calls = App.calls.length
        mouseClick(findChild(findChild(menu(), "deviceMenu"), "rescanRow"))
        verify(!findChild(menu(), "deviceMenu").showing)
        compare(App.calls.slice(calls), ["fetchAll"])
        verify(screen() !== before)
    }

    function test_subMenuOpensForTheHoveredDevice() {
        twoDevices(true)
        openWindow()
        openMenu()
        var second = deviceRows()[1]
        mouseMove(second, 10, 10)
        tryVerify(function () { return findChild(menu(), "featureMenu").showing })
        compare(findChild(menu(), "featureMenu").device.serial, "P2")
        mouseMove(findChild(findChild(menu(), "deviceMenu"), "rescanRow"), 10, 10)
        verify(!findChild(menu(), "featureMenu").showing)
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
        var delay = findChild(menu(), "followUpDelay")
        var clock = findChild(delay, "delayClock")
        clock.now = function () { return testCase.fakeNow }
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
        clock.tick()
        compare(App.calls.length, 2)
        fakeNow += 1
        clock.tick()
        compare(NotificationReceiver.fetches, 2)
        compare(App.calls.slice(2), ["fetchAll"])
        verify(screen() !== before, "the main screen is rebuilt")
    }

    function test_lastDeviceGoneClosesTheMenu() {
        twoDevices(true)
        openWindow()
        menu().toggleMenu()
        verify(findChild(menu(), "deviceMenu").showing)
        AdapterListModel.reset()
        verify(!menu().enabled)
        verify(!findChild(menu(), "deviceMenu").showing)
    }
}

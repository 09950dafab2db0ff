import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import "qrc:/qml/ViewSettings"

TestCase {
    name: "ViewSettings"

    SignalSpy { id: bivaneSpy; target: ViewSettings; signalName: "isBivaneDeviceChanged" }
    SignalSpy { id: maintenanceSpy; target: ViewSettings; signalName: "pageArrayMaintenanceTabEnabledChanged" }
    SignalSpy { id: usbWarningSpy; target: ViewSettings; signalName: "accessTheFirstArrayByUSBConnectionWarningVisibleChanged" }

    function cleanup() {
        AdapterListModel.reset()
    }
    function select(code) {
        AdapterListModel.currentItem = code === null ? null : AdapterListModel.makeItem({ serial: "S" + code, subDevice: code })
    }
    function flags() {
        return [ViewSettings.pageArrayMaintenanceTabEnabled, ViewSettings.accessTheFirstArrayByUSBConnectionWarningVisible,
                ViewSettings.isBivaneDevice]
    }

    function test_flagsByModel_data() {
        var multi = [true, true, false], bivane = [false, false, true], none = [false, false, false]
        var rows = [{ tag: "no adapter", code: null, flags: none }]
        for (var c = 1; c <= 4; ++c)
            rows.push({ tag: "multi-bay " + c, code: c, flags: multi })
        for (c = 128; c <= 134; ++c)
            rows.push({ tag: "two-bay " + c, code: c, flags: bivane })
        rows.push({ tag: "undefined model", code: -1, flags: none })
        rows.push({ tag: "code 0", code: 0, flags: none })
        rows.push({ tag: "between the families", code: 5, flags: none })
        rows.push({ tag: "just above the two-bay codes", code: 135, flags: none })
        rows.push({ tag: "dock family", code: 256, flags: none })
        rows.push({ tag: "LED controller", code: 263, flags: none })
        return rows
    }
    function test_flagsByModel(data) {
        select(data.code)
        compare(flags(), data.flags)
        if (data.code === null)
            compare(ViewSettings.adapterItem, null)
    }

    function test_switchingFamiliesFlipsEveryFlagOnce() {
        select(EnumTypes.SubDevice_Kelvor_Pentvane)
        bivaneSpy.clear()
        maintenanceSpy.clear()
        usbWarningSpy.clear()
        select(EnumTypes.SubDevice_Kelvor_Birch)
        compare(flags(), [false, false, true])
        compare([bivaneSpy.count, maintenanceSpy.count, usbWarningSpy.count], [1, 1, 1])
    }

    function test_modelChangeOfTheCurrentItemIsFollowed() {
        select(EnumTypes.SubDevice_Kelvor_Dodvane)
        AdapterListModel.currentItem.subDevice = EnumTypes.SubDevice_Kelvor_Hazel
        compare(flags(), [false, false, true])
        AdapterListModel.currentItem = null
        compare(flags(), [false, false, false])
    }
}

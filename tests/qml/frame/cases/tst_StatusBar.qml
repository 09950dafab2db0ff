import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import "qrc:/qml/Styles"

// The status bar's hardware light over a sequence of enclosure events.
MainWindowTestCase {
    id: testCase
    name: "StatusBar"

    function oem(code) {
        EventListModel.newEventFound({ evtClass: EnumTypes.EvtClass_OEM, code: code })
    }

    function test_hardwareLight_data() {
        var T = EventTypes
        return [
            { tag: "nothing reported", events: [], state: "ok" },
            { tag: "temperature warning", events: [T.OEM_ADAPTER_TEMP_WARN], state: "warning" },
            { tag: "critical temperature", events: [T.OEM_ADAPTER_TEMP_CRITICAL], state: "serious" },
            { tag: "critical outranks a fan failure", events: [T.OEM_ADAPTER_FAN_FAILURE, T.OEM_ADAPTER_TEMP_CRITICAL],
              state: "serious" },
            { tag: "optimal temperature clears warning and critical",
              events: [T.OEM_ADAPTER_TEMP_WARN, T.OEM_ADAPTER_TEMP_CRITICAL, T.OEM_ADAPTER_TEMP_OPTIMAL], state: "ok" },
            { tag: "optimal temperature leaves a fan error",
              events: [T.OEM_ADAPTER_TEMP_WARN, T.OEM_ADAPTER_FAN_ABSENT, T.OEM_ADAPTER_TEMP_OPTIMAL], state: "warning" },
            { tag: "optimal temperature leaves a power-supply alert",
              events: [T.OEM_ADAPTER_PSU_ALERT, T.OEM_ADAPTER_TEMP_WARN, T.OEM_ADAPTER_TEMP_OPTIMAL], state: "warning" },
            { tag: "fan and power supply recover",
              events: [T.OEM_ADAPTER_FAN_FAILURE, T.OEM_ADAPTER_PSU_ALERT, T.OEM_ADAPTER_FAN_OPTIMAL,
                       T.OEM_ADAPTER_PSU_OPTIMAL], state: "ok" },
            { tag: "other enclosure events change nothing", events: [T.OEM_ADAPTER_MUTE_PRESS], state: "ok" }
        ]
    }
    function test_hardwareLight(data) {
        AdapterListModel.setAdapters([{ serial: "D1", subDevice: 2 }])
        openWindow()
        var bar = screen().statusBar
        for (var i = 0; i < data.events.length; ++i)
            oem(data.events[i])
        compare(findChild(bar, "hardware").state, data.state)
        var texts = { ok: "Hardware: OK", warning: "Hardware: Warning", serious: "Hardware: Serious" }
        compare(findChild(bar, "hardwareLabel").text, texts[data.state])
    }

    function test_onlyEnclosureEventsCount() {
        openWindow()
        EventListModel.newEventFound({ evtClass: EnumTypes.EvtClass_ADAPTER, code: EventTypes.OEM_ADAPTER_TEMP_CRITICAL })
        compare(findChild(screen().statusBar, "hardware").state, "ok")
    }

    function test_contentOnlyWithADevice() {
        openWindow()
        var content = findChild(screen().statusBar, "hardwareLabel").parent.parent
        verify(!content.visible)
        AdapterListModel.currentItem = AdapterListModel.makeItem({ serial: "D1", adapterLinkType: EnumTypes.AdapterLink_USB,
                                                                   adapterLinkTypeDescription: "USB" })
        verify(content.visible)
        compare(findChild(screen().statusBar, "linkLabel").text, "USB")
        AdapterListModel.currentItem.adapterLinkType = EnumTypes.AdapterLink_Undefined
        compare(findChild(screen().statusBar, "linkLabel").text, "")
    }
}

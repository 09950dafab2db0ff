pragma Singleton
import QtQuick 2.15

// The adapter list: rows of adapter properties and a current item the test switches.
ListModel {
    id: model

    property QtObject currentItem: null
    property var calls: []

    signal newAdapterSelected()
    signal newAdapterConnected(string serial, string description, string alias)

    property Component itemComponent: Component {
        QtObject {
            property string serial: ""
            property string alias: ""
            property int subDevice: -1
            property string subDeviceDescription: ""
            property string subDeviceCurrentName: ""
            property int subDeviceCurrentNamePostfix: 1
            property bool lowPowerMode: false
            property bool encrypted: false
            property bool supportMute: false
            property bool supportIdentify: false
            property bool supportLowPowerMode: false
            property bool supportOEMCommandImmediatelyExecuting: true
            property int adapterLinkType: 0
            property string adapterLinkTypeDescription: ""
        }
    }

    function makeItem(props) { return itemComponent.createObject(model, props || {}) }
    // Rows from property maps; the first becomes the current item unless told otherwise.
    readonly property var rowDefaults: ({ serial: "", alias: "", subDevice: -1, subDeviceDescription: "",
                                          subDeviceCurrentName: "", subDeviceCurrentNamePostfix: 1, lowPowerMode: false,
                                          encrypted: false, supportMute: false, supportIdentify: false,
                                          supportLowPowerMode: false, supportOEMCommandImmediatelyExecuting: true })
    function setAdapters(list, currentRow) {
        clear()
        for (var i = 0; i < list.length; ++i)
            append(Object.assign({}, rowDefaults, list[i]))
        var row = currentRow === undefined ? 0 : currentRow
        currentItem = (row >= 0 && row < list.length) ? makeItem(list[row]) : null
    }
    function reset() {
        clear()
        currentItem = null
        calls = []
    }
    function record(call) { calls = calls.concat([call]) }
    function fetchAll() { record("fetchAll"); return true }
    function extendItem(which) { record("extendItem " + which); return true }
}

pragma Singleton
import QtQuick 2.9
import KelvorQml 2.10

// The switches that the pages read from the model of the selected device: the multi-bay models
// get the full array management, the two-bay models a reduced one.
QtObject {
    readonly property var adapterItem: AdapterListModel.currentItem
    readonly property int subDevice: adapterItem ? adapterItem.subDevice : EnumTypes.SubDevice_Undefined
    readonly property bool pageArrayMaintenanceTabEnabled: adapterItem !== null && subDevice >= EnumTypes.SubDevice_Kelvor_Octvane
                                                           && subDevice <= EnumTypes.SubDevice_Kelvor_Dodvane
    readonly property bool accessTheFirstArrayByUSBConnectionWarningVisible: pageArrayMaintenanceTabEnabled
    readonly property bool isBivaneDevice: adapterItem !== null && subDevice >= EnumTypes.SubDevice_Kelvor_Alder
                                           && subDevice <= EnumTypes.SubDevice_Kelvor_CedarDCv2PID0x1101
}

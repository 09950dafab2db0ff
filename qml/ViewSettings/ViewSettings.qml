pragma Singleton
import QtQuick 2.9
import KelvorQml 2.10

// The switches the pages read from the model of the selected device: the 5-, 6-, 8- and 12-bay
// enclosures (codes 1 to 4) get the full array management, the two-bay models (codes 128 to 134) a
// reduced one. Any other model code, and no device at all, gets neither.
QtObject {
    readonly property var adapterItem: AdapterListModel.currentItem

    readonly property bool pageArrayMaintenanceTabEnabled: adapterItem
                                                           ? adapterItem.subDevice >= EnumTypes.SubDevice_Kelvor_Octvane
                                                             && adapterItem.subDevice <= EnumTypes.SubDevice_Kelvor_Dodvane
                                                           : false
    readonly property bool accessTheFirstArrayByUSBConnectionWarningVisible: pageArrayMaintenanceTabEnabled
    readonly property bool isBivaneDevice: adapterItem
                                           ? adapterItem.subDevice >= EnumTypes.SubDevice_Kelvor_Alder
                                             && adapterItem.subDevice <= EnumTypes.SubDevice_Kelvor_CedarDCv2PID0x1101
                                           : false
}

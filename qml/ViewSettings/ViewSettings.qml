pragma Singleton
import QtQuick 2.9
import KelvorQml 2.10

// The per-model switches of the pages, from the selected adapter's model code.
QtObject {
    readonly property var adapterItem: AdapterListModel.currentItem
    readonly property int subDevice: adapterItem ? adapterItem.subDevice : EnumTypes.SubDevice_Undefined
    readonly property bool isMultiBayDevice: subDevice === EnumTypes.SubDevice_Kelvor_Octvane
                                             || subDevice === EnumTypes.SubDevice_Kelvor_Pentvane
                                             || subDevice === EnumTypes.SubDevice_Kelvor_Hexvane
                                             || subDevice === EnumTypes.SubDevice_Kelvor_Dodvane
    readonly property bool pageArrayMaintenanceTabEnabled: isMultiBayDevice
    readonly property bool accessTheFirstArrayByUSBConnectionWarningVisible: isMultiBayDevice
    readonly property bool isBivaneDevice: subDevice >= EnumTypes.SubDevice_Kelvor_Alder
                                           && subDevice <= EnumTypes.SubDevice_Kelvor_CedarDCv2PID0x1101
}

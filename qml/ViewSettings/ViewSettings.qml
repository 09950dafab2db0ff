pragma Singleton
import QtQuick 2.9
import KelvorQml 2.10

// What the pages switch on by the selected device's model.
QtObject {
    readonly property var adapterItem: AdapterListModel.currentItem
    readonly property int subDevice: adapterItem ? adapterItem.subDevice : EnumTypes.SubDevice_Undefined
    readonly property bool pageArrayMaintenanceTabEnabled: subDevice >= EnumTypes.SubDevice_Kelvor_Octvane
                                                           && subDevice <= EnumTypes.SubDevice_Kelvor_Dodvane
    readonly property bool accessTheFirstArrayByUSBConnectionWarningVisible: pageArrayMaintenanceTabEnabled
    readonly property bool isBivaneDevice: subDevice >= EnumTypes.SubDevice_Kelvor_Alder
                                           && subDevice <= EnumTypes.SubDevice_Kelvor_CedarDCv2PID0x1101
}

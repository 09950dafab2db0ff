pragma Singleton
import QtQuick 2.9
import KelvorQml 2.10

// The switches the pages read from the model of the selected device: the 5-, 6-, 8- and 12-bay
// enclosures get the full array management, the two-bay models a reduced one, and the LED-lit drives
// none at all. Any other model code, and no device at all, gets neither.
QtObject {
    readonly property var adapterItem: AdapterListModel.currentItem
    readonly property int subDevice: adapterItem ? adapterItem.subDevice : EnumTypes.SubDevice_Undefined

    readonly property bool isMultiBayDevice: subDevice === EnumTypes.SubDevice_Kelvor_Octvane
                                             || subDevice === EnumTypes.SubDevice_Kelvor_Pentvane
                                             || subDevice === EnumTypes.SubDevice_Kelvor_Hexvane
                                             || subDevice === EnumTypes.SubDevice_Kelvor_Dodvane
    readonly property bool pageArrayMaintenanceTabEnabled: isMultiBayDevice
    readonly property bool accessTheFirstArrayByUSBConnectionWarningVisible: isMultiBayDevice
    readonly property bool isBivaneDevice: subDevice === EnumTypes.SubDevice_Kelvor_Alder
                                           || subDevice === EnumTypes.SubDevice_Kelvor_Hazel
                                           || subDevice === EnumTypes.SubDevice_Kelvor_Birch
                                           || subDevice === EnumTypes.SubDevice_Kelvor_Juniper
                                           || subDevice === EnumTypes.SubDevice_Kelvor_Cedar
                                           || subDevice === EnumTypes.SubDevice_Kelvor_CedarDCv2
                                           || subDevice === EnumTypes.SubDevice_Kelvor_CedarDCv2PID0x1101
    // The LED-lit drives (model codes 262 to 286) hold no array and no disk for the user to manage.
    readonly property bool isLedDevice: subDevice >= EnumTypes.SubDevice_Kelvor_Aspen
                                        && subDevice <= EnumTypes.SubDevice_Kelvor_Tamarack
}

pragma Singleton
import QtQuick 2.15

QtObject {
    property QtObject currentItem: QtObject {
        property string serial: "QL-UNIT-0001"
        // The enclosure's maker and model, which its USB bridge enumerates with.
        property int subVendor: 0x1D7A
        property int subDevice: 1
        property int adapterLinkType: 0
    }
}

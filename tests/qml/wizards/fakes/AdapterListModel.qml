pragma Singleton
import QtQuick 2.15

QtObject {
    property QtObject currentItem: QtObject {
        property int subDevice: 1
        property string serial: "QL-UNIT-0001"
        property int adapterLinkType: 0
    }
}

pragma Singleton
import QtQuick 2.15

QtObject {
    property QtObject currentItem: QtObject {
        property int subDevice: 1
        property int adapterLinkType: 0
    }
}

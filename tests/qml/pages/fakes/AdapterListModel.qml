pragma Singleton
import QtQuick 2.15

QtObject {
    property var currentItem: null
    readonly property int count: currentItem ? 1 : 0
    signal newAdapterSelected
    signal newAdapterConnected(string serial, string description, string alias)
}

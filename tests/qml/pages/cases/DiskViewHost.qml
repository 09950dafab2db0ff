import QtQuick 2.15
import "qrc:/qml/Controls"

Item {
    property bool tileEnabled: true
    property bool interactive: true
    property bool byDefault: false
    readonly property alias tile: tile
    width: 100
    height: 100
    DiskView {
        id: tile
        diskID: "3"
        diskSize: "4 TB"
        enabled: parent.tileEnabled
        intercative: parent.interactive
        selectedByDefault: parent.byDefault
    }
}

import QtQuick 2.15

// Placeholder page until the real one is built.
Item {
    property int modelIndex: -1
    Text {
        anchors.centerIn: parent
        text: "PageApplicationSettings"
        color: "#999999"
        font.pixelSize: 16
    }
}

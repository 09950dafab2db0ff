// Stand-in main window until the real one lands: a plain window that starts nothing of the back end.
import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    id: mainApplicationWindow
    width: 1024
    height: 680
    visible: true
    title: "Tarnwell"
    color: "#F5F5F5"

    Text {
        anchors.centerIn: parent
        text: "Tarnwell"
        font.pixelSize: 32
        color: "#404040"
    }
}

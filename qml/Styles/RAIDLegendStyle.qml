pragma Singleton
import QtQuick 2.15

// Colours of the RAID legend: what part of a disk holds data, mirror or parity.
QtObject {
    readonly property color available: "#00a1dd"
    readonly property color mirror: "#70B000"
    readonly property color parity: "#006060"
    readonly property color unused: "#666666"
}

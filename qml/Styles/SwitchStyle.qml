import QtQuick 2.15
import QtQuick.Controls.Styles 1.4
import "."

// Switch look: a pill groove with a round handle; blue when on, grey outline when off, all grey
// when disabled.
SwitchStyle {
    readonly property color mainColor: !control.enabled ? "#CCCCCC" : control.checked ? "#00A1DD" : "#999999"
    readonly property color grooveColor: !control.enabled ? "#CCCCCC" : control.checked ? "#00A1DD" : "#FFFFFF"

    padding { top: 2; bottom: 2; left: 2; right: 2 }
    groove: Rectangle {
        implicitWidth: 46
        implicitHeight: 26
        radius: 13
        border.width: 2
        border.color: mainColor
        color: grooveColor
        Behavior on color { ColorAnimation { duration: 200 } }
        Behavior on border.color { ColorAnimation { duration: 200 } }
    }
    handle: Rectangle {
        implicitWidth: 22
        implicitHeight: 22
        radius: 11
        border.width: 2
        border.color: "#FFFFFF"
        color: mainColor
        Behavior on color { ColorAnimation { duration: 200 } }
    }
}

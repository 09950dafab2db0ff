import QtQuick 2.15
import "."

// The one mark of keyboard focus: a ring around the control that has the focus, clear of its edge
// so that it shows on a filled button as well as on a text. Mouse clicks give no focus to the
// controls, so the ring appears for the keyboard only.
Rectangle {
    id: ring

    // The ring is declared inside the control it frames.
    property Item target: parent
    // The target's own corner radius, which the ring follows at its distance.
    property real targetRadius: 4
    readonly property real distance: AppStyle.focusRingGap + AppStyle.focusRingWidth
    // Bound otherwise where the focus belongs to another item than the one framed.
    property bool shown: target !== null && target.activeFocus && target.visible

    x: -distance
    y: -distance
    width: target ? target.width + 2 * distance : 0
    height: target ? target.height + 2 * distance : 0
    z: 100
    radius: targetRadius + distance
    color: AppStyle.transparent
    border.width: AppStyle.focusRingWidth
    border.color: AppStyle.focusRingColor
    visible: shown
}

import QtQuick 2.15
import "Controls"
import "Styles"

// One entry of an array's action menu: a text to click, or a text with a switch that shows the
// device's setting.
ComboBoxItemDelegate {
    id: entry

    property bool switchShown: false
    property bool switchOn: false
    readonly property alias toggle: toggle

    signal userToggled(bool on)

    selectable: false
    horizontalAlignment: Text.AlignLeft
    implicitWidth: Math.max(160, textItem.implicitWidth + 2 * paddings + (switchShown ? toggle.width + 20 : 0))
    width: implicitWidth

    Switch {
        id: toggle
        objectName: "entrySwitch"
        visible: entry.switchShown
        anchors.right: parent.right
        anchors.rightMargin: entry.paddings
        anchors.verticalCenter: parent.verticalCenter
        checked: entry.switchOn
        // After the request the switch follows the device again, so a refused change snaps back.
        onUserCheckedChanged: {
            entry.userToggled(checked)
            checked = Qt.binding(function () { return entry.switchOn })
        }
    }
}

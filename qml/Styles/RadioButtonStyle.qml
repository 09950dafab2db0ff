import QtQuick 2.15
import QtQuick.Controls.Styles 1.4
import "."

// Radio button look: a round outline with a blue inner dot when checked.
RadioButtonStyle {
    property int indicatorSize: 20
    property int padding: 10

    spacing: 10
    indicator: Rectangle {
        implicitWidth: indicatorSize
        implicitHeight: indicatorSize
        radius: indicatorSize / 2
        color: AppStyle.white
        border.width: 1
        border.color: control.enabled ? AppStyle.grey13 : AppStyle.greyRegular
        Rectangle {
            anchors.centerIn: parent
            visible: control.checked
            width: indicatorSize - padding
            height: width
            radius: width / 2
            color: control.hovered ? AppStyle.blueHovered : AppStyle.blueRegular
        }
    }
    label: Text {
        text: control.text
        font: control.font
        color: control.enabled ? control.color : AppStyle.greyDisabled
        verticalAlignment: Text.AlignVCenter
    }
}

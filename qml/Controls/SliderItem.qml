import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import QtQuick.Controls.Styles 1.4
import "../Styles"
import "Internal"

// A slider between two texts. The value is applied on release only, and userValueChanged tells a
// user's move apart from a change by a binding.
Item {
    id: item

    property alias textLeft: leftText.text
    property alias textRight: rightText.text
    property alias sliderMinimumValue: slider.minimumValue
    property alias sliderMaximumValue: slider.maximumValue
    property alias sliderValue: slider.value
    property bool wheelEnabled: false
    readonly property alias slider: slider

    signal valueChanged(real value)
    signal userValueChanged(real value)

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        spacing: 20
        Text {
            id: leftText
            anchors.verticalCenter: parent.verticalCenter
            color: AppStyle.grey13
            font.family: AppFonts.latoLight
            font.pixelSize: AppStyle.regularFontSize
        }
        QC1.Slider {
            id: slider
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(200, implicitWidth)
            stepSize: 1
            updateValueWhileDragging: false
            enabled: item.enabled
            onValueChanged: item.valueChanged(value)
            style: SliderStyle {
                groove: Rectangle {
                    implicitWidth: 194
                    implicitHeight: 8
                    radius: 4
                    color: (!control.enabled || control.hovered) ? AppStyle.greyDisabled : AppStyle.grey93
                }
                handle: Rectangle {
                    implicitWidth: 20
                    implicitHeight: 20
                    radius: 10
                    color: control.enabled ? AppStyle.blueRegular : AppStyle.greyDisabled
                }
            }
            // Without the wheel the page under the slider scrolls instead.
            wheelEnabled: item.wheelEnabled
        }
        Text {
            id: rightText
            anchors.verticalCenter: parent.verticalCenter
            color: AppStyle.grey13
            font.family: AppFonts.latoLight
            font.pixelSize: AppStyle.regularFontSize
        }
    }

    UserChangeTracker {
        value: slider.value
        pressed: slider.pressed
        onUserChanged: item.userValueChanged(value)
    }
}

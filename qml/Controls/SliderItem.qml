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
            // Whether the value moved since the last key: an arrow at the end of the range moves
            // nothing and reports nothing.
            property bool movedSinceKey: false
            onValueChanged: {
                movedSinceKey = true
                item.valueChanged(value)
            }
            onActiveFocusChanged: movedSinceKey = false
            // The arrow keys move the slider (the base control has done so when this runs): that
            // is the user's.
            Keys.onPressed: {
                if ((event.key === Qt.Key_Left || event.key === Qt.Key_Right) && movedSinceKey)
                    item.userValueChanged(value)
                movedSinceKey = false
            }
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

            FocusRing {
                target: slider
                targetRadius: 10
            }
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

import QtQuick 2.15

// Shown before all five speeds go to the top; the change is applied however it is closed.
SettingsWarning {
    objectName: "notOptimalSlidersSetting"
    text: qsTr("Moving multiple sliders to High can affect performance.")
}

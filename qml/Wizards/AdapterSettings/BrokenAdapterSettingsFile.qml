import QtQuick 2.15

SettingsWarning {
    objectName: "brokenAdapterSettingsFile"
    text: qsTr("Unable to apply settings from the selected file.")
}

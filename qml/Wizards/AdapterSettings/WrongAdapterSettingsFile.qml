import QtQuick 2.15

SettingsWarning {
    objectName: "wrongAdapterSettingsFile"
    //: Default string value
    property string deviceDescription: qsTr("Kelvor adapter")
    //: Device name
    text: qsTr("Unable to apply settings for %1.").arg(deviceDescription)
}

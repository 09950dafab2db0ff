import QtQuick 2.15

// Asks before SMART polling is switched on; only "Yes" applies it.
SettingsWarning {
    objectName: "smartPollingReducePerformanceWarning"
    text: qsTr("Enabling SMART polling can reduce performance. Do you want to enable SMART?")
    refuseCaption: qsTr("No")
    confirmCaption: qsTr("Yes")
}

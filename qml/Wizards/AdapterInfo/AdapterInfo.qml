import QtQuick 2.15
import ".."

// The current device's identity and limits.
Wizard {
    objectName: "adapterInfo"
    title: qsTr("Device details")
    progress: 1
    initPage: "qrc:///qml/Wizards/AdapterInfo/AdapterInfoPage.qml"
}

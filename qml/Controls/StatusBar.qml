import QtQuick 2.15
import KelvorQml 2.10
import "../Styles"

// The bar under a screen: how the device is linked, the background-task summary and a light for the
// enclosure's temperature, fans and power supply as its events report them.
Rectangle {
    id: bar

    readonly property var adapterItem: AdapterListModel.currentItem
    property bool adapterTemperatureWarning: false
    property bool adapterTemperatureCritical: false
    property bool adapterFanError: false
    property bool adapterPsuError: false

    color: AppStyle.grey90

    QtObject {
        id: d
        objectName: "hardware"
        // "ok", "warning" or "serious".
        readonly property string state: bar.adapterTemperatureCritical ? "serious"
                                      : (bar.adapterTemperatureWarning || bar.adapterFanError || bar.adapterPsuError) ? "warning"
                                      : "ok"
        readonly property string text: state === "serious" ? qsTr("Hardware: Serious")
                                     : state === "warning" ? qsTr("Hardware: Warning")
                                     : qsTr("Hardware: OK")
        readonly property color lightColor: state === "serious" ? AppStyle.redRegular
                                          : state === "warning" ? AppStyle.yellowRegular
                                          : AppStyle.greenRegular

        function applyOemEvent(code) {
            switch (code) {
            case EventTypes.OEM_ADAPTER_TEMP_WARN: bar.adapterTemperatureWarning = true; break
            case EventTypes.OEM_ADAPTER_TEMP_CRITICAL: bar.adapterTemperatureCritical = true; break
            case EventTypes.OEM_ADAPTER_TEMP_OPTIMAL:
                bar.adapterTemperatureWarning = false
                bar.adapterTemperatureCritical = false
                break
            case EventTypes.OEM_ADAPTER_FAN_FAILURE:
            case EventTypes.OEM_ADAPTER_FAN_ABSENT: bar.adapterFanError = true; break
            case EventTypes.OEM_ADAPTER_FAN_OPTIMAL: bar.adapterFanError = false; break
            case EventTypes.OEM_ADAPTER_PSU_ALERT: bar.adapterPsuError = true; break
            case EventTypes.OEM_ADAPTER_PSU_OPTIMAL: bar.adapterPsuError = false; break
            }
        }
    }

    Connections {
        target: EventListModel
        function onNewEventFound(arg) {
            if (arg && arg.evtClass === EnumTypes.EvtClass_OEM)
                d.applyOemEvent(arg.code)
        }
    }

    Item {
        id: content
        anchors.fill: parent
        visible: bar.adapterItem !== null && bar.adapterItem !== undefined

        Text {
            id: linkLabel
            objectName: "linkLabel"
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            text: bar.adapterItem && bar.adapterItem.adapterLinkType !== EnumTypes.AdapterLink_Undefined
                  ? bar.adapterItem.adapterLinkTypeDescription : ""
            textFormat: Text.PlainText
            font.family: AppFonts.latoRegular
            font.pixelSize: 14
            color: AppStyle.grey30
        }
        ProgressBar {
            anchors.left: linkLabel.right
            anchors.leftMargin: 20
            anchors.right: hardware.left
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
        }
        Row {
            id: hardware
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Rectangle {
                objectName: "hardwareLight"
                width: 24
                height: 24
                radius: 12
                color: d.lightColor
            }
            Text {
                id: hardwareLabel
                objectName: "hardwareLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: d.text
                font.family: AppFonts.latoRegular
                font.pixelSize: 14
                color: AppStyle.grey30
            }
        }
    }
}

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
    // "ok", "warning" or "serious".
    readonly property string hardwareState: adapterTemperatureCritical ? "serious"
                                          : (adapterTemperatureWarning || adapterFanError || adapterPsuError) ? "warning"
                                          : "ok"
    readonly property string hardwareText: hardwareState === "serious" ? qsTr("Hardware: Serious")
                                         : hardwareState === "warning" ? qsTr("Hardware: Warning")
                                         : qsTr("Hardware: OK")
    readonly property color lightColor: hardwareState === "serious" ? AppStyle.redRegular
                                      : hardwareState === "warning" ? AppStyle.yellowRegular
                                      : AppStyle.greenRegular

    color: AppStyle.grey90

    function applyOemEvent(code) {
        switch (code) {
        case EventTypes.OEM_ADAPTER_TEMP_WARN: adapterTemperatureWarning = true; break
        case EventTypes.OEM_ADAPTER_TEMP_CRITICAL: adapterTemperatureCritical = true; break
        case EventTypes.OEM_ADAPTER_TEMP_OPTIMAL:
            adapterTemperatureWarning = false
            adapterTemperatureCritical = false
            break
        case EventTypes.OEM_ADAPTER_FAN_FAILURE:
        case EventTypes.OEM_ADAPTER_FAN_ABSENT: adapterFanError = true; break
        case EventTypes.OEM_ADAPTER_FAN_OPTIMAL: adapterFanError = false; break
        case EventTypes.OEM_ADAPTER_PSU_ALERT: adapterPsuError = true; break
        case EventTypes.OEM_ADAPTER_PSU_OPTIMAL: adapterPsuError = false; break
        }
    }

    Connections {
        target: EventListModel
        function onNewEventFound(arg) {
            if (arg && arg.evtClass === EnumTypes.EvtClass_OEM)
                bar.applyOemEvent(arg.code)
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
                color: bar.lightColor
            }
            Text {
                id: hardwareLabel
                objectName: "hardwareLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: bar.hardwareText
                font.family: AppFonts.latoRegular
                font.pixelSize: 14
                color: AppStyle.grey30
            }
        }
    }
}

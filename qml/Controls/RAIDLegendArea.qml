import QtQuick 2.15
import "../Styles"

// Stand-in for the colour legend of the allocation bar until the full control lands.
Row {
    id: legend

    property bool ellipticStyle: false

    spacing: 20
    state: "all"
    states: [State { name: "all" }, State { name: "mirrorOnly" }, State { name: "parityOnly" }]

    Repeater {
        model: [
            { text: qsTr("Available"), color: RAIDLegendStyle.available, shown: true },
            { text: qsTr("Mirror"), color: RAIDLegendStyle.mirror, shown: legend.state !== "parityOnly" },
            { text: qsTr("Parity"), color: RAIDLegendStyle.parity, shown: legend.state !== "mirrorOnly" }
        ]
        delegate: Row {
            spacing: 8
            visible: modelData.shown
            Rectangle { width: 16; height: 16; radius: 4; color: modelData.color; anchors.verticalCenter: parent.verticalCenter }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.text
                color: AppStyle.grey13
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.smallFontSize
            }
        }
    }
}

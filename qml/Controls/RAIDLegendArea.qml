import QtQuick 2.15
import "../Styles"

// Placeholder until the legend lands with the distribution bar.
Row {
    property bool ellipticStyle: false
    spacing: 20
    state: "all"
    states: [
        State { name: "all" },
        State { name: "mirrorOnly"; PropertyChanges { target: parityEntry; visible: false } },
        State { name: "parityOnly"; PropertyChanges { target: mirrorEntry; visible: false } }
    ]
    Text { text: qsTr("Available"); color: RAIDLegendStyle.available }
    Text { id: mirrorEntry; text: qsTr("Mirror"); color: RAIDLegendStyle.mirror }
    Text { id: parityEntry; text: qsTr("Parity"); color: RAIDLegendStyle.parity }
}

import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../Styles"

// The colour key of the distribution bar: available space, mirror and parity. The states
// "mirrorOnly" and "parityOnly" leave out the redundancy kind a page cannot show.
RowLayout {
    id: legend

    property bool ellipticStyle: false
    // The width the entries need side by side, from the entries themselves: a page that sizes
    // itself by the legend reads this, not the layout's own measure, which the page's width changes.
    // The layout gives each entry whole pixels, so each is counted rounded up.
    readonly property real entriesWidth: Math.ceil(availableEntry.implicitWidth)
                                         + (mirrorEntry.visible ? 2 * spacing + Math.ceil(mirrorEntry.implicitWidth) : 0)
                                         + (parityEntry.visible ? 2 * spacing + Math.ceil(parityEntry.implicitWidth) : 0)

    spacing: 20
    state: "all"
    states: [
        State { name: "all" },
        State { name: "mirrorOnly" },
        State { name: "parityOnly" }
    ]

    Entry {
        id: availableEntry
        objectName: "availableEntry"
        elliptic: legend.ellipticStyle
        markerColor: RAIDLegendStyle.available
        caption: qsTr("Available")
    }
    Item {
        visible: mirrorEntry.visible
        Layout.fillWidth: true
    }
    Entry {
        id: mirrorEntry
        objectName: "mirrorEntry"
        visible: legend.state !== "parityOnly"
        elliptic: legend.ellipticStyle
        markerColor: RAIDLegendStyle.mirror
        caption: qsTr("Mirror")
    }
    Item {
        visible: parityEntry.visible
        Layout.fillWidth: true
    }
    Entry {
        id: parityEntry
        objectName: "parityEntry"
        visible: legend.state !== "mirrorOnly"
        elliptic: legend.ellipticStyle
        markerColor: RAIDLegendStyle.parity
        caption: qsTr("Parity")
    }

    component Entry: Row {
        property color markerColor
        property string caption
        property bool elliptic: false
        id: entry
        spacing: 10

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: entry.elliptic ? 24 : 16
            height: 16
            radius: entry.elliptic ? 8 : 4
            color: entry.markerColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: entry.caption
            textFormat: Text.PlainText
            color: entry.elliptic ? AppStyle.grey60 : AppStyle.grey13
            font.family: AppFonts.latoRegular
            font.pixelSize: 14
        }
    }
}

import QtQuick 2.15
import "../Styles"

// Stand-in for the device picture until the drawing control lands: one square per bay.
Item {
    id: map
    property var existedDisks: []
    property var additionalDisks: []
    property var dedicatedSpareDisks: []
    property var globalSpareDisks: []
    property bool noProtection: false
    property bool raidBroken: false
    property int maxPDForDevice: 0
    property int highlightedDiskID: -1

    implicitWidth: 300
    implicitHeight: 200

    Flow {
        anchors.centerIn: parent
        width: Math.min(parent.width, 4 * 46)
        spacing: 6
        Repeater {
            model: map.maxPDForDevice
            Rectangle {
                readonly property int bay: index + 1
                width: 40
                height: 40
                radius: 4
                color: bay === map.highlightedDiskID ? AppStyle.blueRegular
                     : map.dedicatedSpareDisks.indexOf(bay) !== -1 ? AppStyle.greyRegular
                     : map.globalSpareDisks.indexOf(bay) !== -1 ? AppStyle.black : AppStyle.grey90
                border.width: map.existedDisks.indexOf(bay) !== -1 || map.additionalDisks.indexOf(bay) !== -1 ? 3 : 0
                border.color: map.raidBroken ? AppStyle.redRegular : map.noProtection ? AppStyle.yellowRegular
                                                                                      : AppStyle.grey60
                Text {
                    anchors.centerIn: parent
                    text: parent.bay
                    color: AppStyle.white
                    font.bold: true
                }
            }
        }
    }
}

import QtQuick 2.15
import "../Styles"

// A still picture of an example array: its disks joined by plus signs.
Rectangle {
    id: sample

    property var diskViewModel

    color: AppStyle.grey90
    border.width: 2
    border.color: AppStyle.grey60
    radius: 6
    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 10

    Row {
        id: row
        x: 10
        y: 5
        spacing: 10
        Repeater {
            id: disks
            model: sample.diskViewModel
            Row {
                spacing: 10
                Text {
                    visible: index > 0
                    anchors.verticalCenter: parent.verticalCenter
                    text: "+"
                    color: AppStyle.grey30
                    font.pixelSize: 48
                }
                DiskView {
                    enabled: false
                    intercative: false
                    diskID: model.diskID
                    diskSize: model.diskSize
                }
            }
        }
    }
}

import QtQuick 2.15
import QtQuick.Layouts 1.15
import KelvorQml 2.10
import "Controls"
import "Styles"

// Overview of a device whose firmware is below the oldest supported version: nothing can be
// managed until it is updated, so the page only leads to the updates page.
ScrollablePage {
    id: page
    objectName: "pageOverviewFirmwareOutOfDate"

    bodyWidth: Math.max(column.implicitWidth + 40, 600, page.width)
    bodyHeight: Math.max(column.implicitHeight, page.height)

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        spacing: 10

        Row {
            spacing: 10
            Image {
                width: 24
                height: 24
                anchors.verticalCenter: parent.verticalCenter
                source: AppStyle.notifWarningIcon
                sourceSize: Qt.size(24, 24)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Incompatible firmware")
                textFormat: Text.PlainText
                color: AppStyle.grey30
                font.family: AppFonts.latoBold
                font.pixelSize: AppStyle.largeFontSize
            }
        }
        Row {
            spacing: 5
            Text {
                //: The link "update the firmware" follows the word "please"
                text: qsTr("To use Tarnwell, please")
                textFormat: Text.PlainText
                color: AppStyle.grey30
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.regularFontSize
            }
            LinkItem {
                objectName: "updateFirmwareLink"
                //: Leads to the Update page
                text: qsTr("update the firmware")
                textFormat: Text.PlainText
                onClicked: sidebar.openPageUpdates()
            }
        }
    }
}

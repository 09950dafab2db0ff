import QtQuick 2.15
import QtQuick.Layouts 1.15
import KelvorQml 2.10
import "Controls"
import "Styles"
import "OverviewRules.js" as Rules

// Overview of a device that does not answer: the program asks it nothing until it answers again,
// which the program notices by itself; until then this page stands for whatever else was shown.
ScrollablePage {
    id: page
    objectName: "pageOverviewNotAnswering"

    readonly property var adapter: AdapterListModel.currentItem
    readonly property string deviceName: Rules.escapeHtml(adapter ? adapter.subDeviceDescription : qsTr("Adapter"))

    bodyWidth: Math.max(page.width, 600)
    bodyHeight: Math.max(column.implicitHeight, page.height)

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 20

        OverviewWarningBand {
            objectName: "notAnsweringBand"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            text: qsTr("The device does not answer.")
        }
        Item { Layout.fillHeight: true }
        Image {
            Layout.alignment: Qt.AlignHCenter
            source: AppStyle.noDeviceIcon
            fillMode: Image.PreserveAspectFit
        }
        Text {
            objectName: "notAnsweringDescription"
            Layout.alignment: Qt.AlignHCenter
            // As wide from the start as the column makes it: the page's height follows the column's,
            // which is measured before the column lays the text out, at the text's own width.
            width: page.bodyWidth / 2
            Layout.preferredWidth: page.bodyWidth / 2
            //: Placeholder is adapter name
            text: qsTr("Your <b>%1</b> does not answer. Its arrays and disks show again as soon as it answers.").arg(page.deviceName)
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: AppStyle.grey30
            font.family: AppFonts.latoRegular
            font.pixelSize: 18
        }
        Item { Layout.fillHeight: true }
    }
}

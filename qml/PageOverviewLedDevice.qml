import QtQuick 2.15
import QtQuick.Layouts 1.15
import KelvorQml 2.10
import "Controls"
import "Styles"

// Overview of an LED-lit drive: its lights are driven by the program, and it holds no array and
// no disk for the user to manage, so the page names the device and offers its details only.
ScrollablePage {
    id: page
    objectName: "pageOverviewLedDevice"

    readonly property var adapter: AdapterListModel.currentItem
    readonly property alias detailsLink: detailsLink

    bodyWidth: Math.max(column.implicitWidth, page.width)
    bodyHeight: Math.max(column.implicitHeight, page.height)

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        spacing: 20

        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            source: AppStyle.driveIcon
            sourceSize: Qt.size(64, 64)
        }
        Text {
            objectName: "deviceName"
            Layout.alignment: Qt.AlignHCenter
            text: page.adapter ? page.adapter.subDeviceCurrentName : ""
            textFormat: Text.PlainText
            color: AppStyle.grey13
            font.family: AppFonts.latoBold
            font.pixelSize: 18
        }
        Text {
            objectName: "noStorageText"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 420
            text: qsTr("This device has no arrays or disks to manage.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: AppStyle.grey60
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.regularFontSize
        }
        LinkItem {
            id: detailsLink
            objectName: "detailsLink"
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("PageSettings", "Device details")
            onClicked: showWizard("qrc:///qml/Wizards/AdapterInfo/AdapterInfo.qml")
        }
    }
}

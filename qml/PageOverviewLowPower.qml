import QtQuick 2.15
import QtQuick.Layouts 1.15
import KelvorQml 2.10
import "Controls"
import "Styles"
import "OverviewRules.js" as Rules

// Overview of a device in its idle state: how to wake it, and where its manual says more.
ScrollablePage {
    id: page
    objectName: "pageOverviewLowPower"

    readonly property var adapter: AdapterListModel.currentItem
    readonly property string manualUrl: adapter ? Rules.lowPowerManualUrl(adapter.subDevice) : ""
    readonly property string deviceName: adapter ? adapter.subDeviceDescription : ""
    readonly property string description: !adapter ? ""
        : Rules.isTwoBayIdleText(adapter.subDevice)
        //: Placeholder is adapter name
        ? qsTr("Your <b>%1</b> is in idle mode. To access your storage, apply a short push to the power button.").arg(deviceName)
        //: Placeholder is adapter name
        : qsTr("Your <b>%1</b> is in idle mode. You can daisy chain Thunderbolt 3 devices when your <b>%1</b> is idle. To access your storage, apply a short push to the power button.").arg(deviceName)

    // Models without a manual page have nothing to open.
    function openManual() {
        if (manualUrl === "")
            return false
        return AddressOpener.openAddress(manualUrl)
    }

    bodyWidth: Math.max(page.width, 600)
    bodyHeight: Math.max(column.implicitHeight, page.height)

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 20

        OverviewWarningBand {
            objectName: "lowPowerBand"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            text: qsTr("Low power mode.")
            linkText: qsTr("More info.")
            onLinkActivated: page.openManual()
        }
        Item { Layout.fillHeight: true }
        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            source: AppStyle.lowPowerDeviceIcon
            sourceSize: Qt.size(64, 64)
        }
        Text {
            objectName: "lowPowerDescription"
            Layout.alignment: Qt.AlignHCenter
            // As wide from the start as the column makes it: the page's height follows the column's,
            // which is measured before the column lays the text out, at the text's own width.
            width: page.bodyWidth / 2
            Layout.preferredWidth: page.bodyWidth / 2
            text: page.description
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

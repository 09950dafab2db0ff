import QtQuick 2.15
import QtQuick.Layouts 1.15
import KelvorQml 2.10
import "Controls"
import "Styles"
import "OverviewRules.js" as Rules

// Overview of a locked device: it stays unusable until the maker's tool suite unlocks it.
ScrollablePage {
    id: page
    objectName: "pageOverviewDeviceEncrypted"

    readonly property var adapter: AdapterListModel.currentItem
    // The alias is the user's own text from the device: escaped before it meets the markup.
    readonly property string deviceName: Rules.escapeHtml(Rules.lockedDeviceName(adapter, qsTr("Adapter")))
    readonly property string linkMarker: "OpenExternalLink"
    readonly property color linkColor: descriptionText.hoveredLink === linkMarker ? AppStyle.blueHovered : AppStyle.blueRegular
    readonly property string description: "<html><style>a {text-decoration: none; color: '%1'}</style><body>".arg(linkColor)
        //: First placeholder is adapter name, second - Pellum download link
        + qsTr("Your %1 is locked and cannot be accessed. Unlock the device with %2.")
              .arg(deviceName).arg("<a href='%1'>%2</a>".arg(linkMarker).arg(qsTr("Pellum")))
        + "</body></html>"

    function unlock() {
        return Rules.openUnlockTool(pellum)
    }
    // Only the page's own marker acts; any other target in the text is ignored.
    function onDescriptionLink(link) {
        if (link === linkMarker)
            unlock()
    }

    bodyWidth: Math.max(page.width, 600)
    bodyHeight: Math.max(column.implicitHeight, page.height)

    OrrinPellumLauncher { id: pellum }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 20

        OverviewWarningBand {
            objectName: "lockedBand"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            text: qsTr("Your device is locked.")
            linkText: qsTr("Unlock with Pellum.")
            onLinkActivated: page.unlock()
        }
        Item { Layout.fillHeight: true }
        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 72
            Layout.preferredHeight: 72
            source: AppStyle.deviceEncryptedIcon
            sourceSize: Qt.size(72, 72)
        }
        Text {
            id: descriptionText
            objectName: "lockedDescription"
            Layout.alignment: Qt.AlignHCenter
            // As wide from the start as the column makes it: the page's height follows the column's,
            // which is measured before the column lays the text out, at the text's own width.
            width: page.bodyWidth / 2
            Layout.preferredWidth: page.bodyWidth / 2
            text: page.description
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: AppStyle.grey30
            font.family: AppFonts.latoRegular
            font.pixelSize: 18
            onLinkActivated: page.onDescriptionLink(link)

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: descriptionText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }
        Item { Layout.fillHeight: true }
    }
}

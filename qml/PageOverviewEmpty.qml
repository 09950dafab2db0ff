import QtQuick 2.15
import QtQuick.Layouts 1.15
import KelvorQml 2.10
import "Controls"
import "Styles"
import "ViewSettings"
import "OverviewRules.js" as Rules

// Overview of a device without arrays: a prompt and the way to create the first one.
ScrollablePage {
    id: page
    objectName: "pageOverviewEmpty"

    bodyWidth: Math.max(column.implicitWidth, page.width)
    bodyHeight: Math.max(column.implicitHeight, page.height)

    FreePDFilterProxyModel { id: freeDisks }

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        spacing: 20

        Image {
            Layout.alignment: Qt.AlignHCenter
            source: AppStyle.noDeviceIcon
            fillMode: Image.PreserveAspectFit
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 30
            text: qsTr("Create an array to get started")
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            color: AppStyle.grey60
            font.family: AppFonts.latoRegular
            font.pixelSize: 18
        }
        PushButton {
            objectName: "createArrayButton"
            Layout.alignment: Qt.AlignHCenter
            caption: qsTr("Create array")
            enabled: Rules.createButtonEnabled(freeDisks.count)
            // Two-bay devices have no create wizard of their own: they change their layout with the
            // modify wizard, as the overview of their arrays does.
            onClicked: {
                var url = Rules.createWizardUrl(AdapterListModel.currentItem, ViewSettings.isBivaneDevice)
                if (url !== "")
                    showWizard(url, {})
            }
        }
    }
}

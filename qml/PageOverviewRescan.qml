import QtQuick 2.15
import QtQuick.Layouts 1.15
import KelvorQml 2.10
import "Controls"
import "Styles"

// Overview while no device is connected: a prompt and a button that reads every list again.
ScrollablePage {
    id: page
    objectName: "pageOverviewRescan"

    bodyWidth: Math.max(column.implicitWidth, page.width)
    bodyHeight: Math.max(column.implicitHeight, page.height)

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
            text: qsTr("Connect your Kelvor storage device to get started.")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: AppStyle.grey60
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.regularFontSize
        }
        PushButton {
            objectName: "rescanButton"
            Layout.alignment: Qt.AlignHCenter
            caption: qsTr("Rescan")
            onClicked: App.fetchAll()
        }
    }
}

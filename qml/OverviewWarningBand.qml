import QtQuick 2.15
import "Controls"
import "Styles"

// The yellow band across the top of the idle and locked overviews: a warning, then a link.
Rectangle {
    id: band

    property alias text: message.text
    property alias linkText: link.text
    readonly property alias link: link

    signal linkActivated

    height: 46
    radius: 4
    color: AppStyle.yellowRegularBright

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Image {
            width: 24
            height: 24
            anchors.verticalCenter: parent.verticalCenter
            source: AppStyle.notifWarningBlackIcon
            sourceSize: Qt.size(width, height)
        }
        Text {
            id: message
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: AppStyle.black
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.regularFontSize
        }
        LinkItem {
            id: link
            objectName: "bandLink"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            onClicked: band.linkActivated()
        }
    }
}

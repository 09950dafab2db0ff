import QtQuick 2.15
import "../Styles"

// A section band with a title and a details link; without a title the link moves to the left.
Rectangle {
    id: band

    property alias text: title.text
    property alias details: detailsLink

    signal detailsClicked

    color: AppStyle.grey95
    radius: 6
    implicitHeight: Math.max(38, title.implicitHeight + 10)
    implicitWidth: title.implicitWidth + detailsLink.implicitWidth + 40
    state: "default"

    Text {
        id: title
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: detailsLink.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        color: AppStyle.headerTextColor
        font.family: AppFonts.latoBold
        font.pixelSize: AppStyle.smallFontSize
        font.bold: true
    }
    LinkItem {
        id: detailsLink
        anchors.verticalCenter: parent.verticalCenter
        onClicked: band.detailsClicked()
    }

    states: [
        State {
            name: "default"
            AnchorChanges { target: detailsLink; anchors.right: band.right }
            PropertyChanges { target: detailsLink; anchors.rightMargin: 10; font.pixelSize: AppStyle.smallFontSize }
        },
        State {
            name: "leftOriented"
            AnchorChanges { target: detailsLink; anchors.left: band.left; anchors.right: band.right }
            PropertyChanges {
                target: detailsLink
                anchors.leftMargin: 5
                anchors.rightMargin: 10
                font.pixelSize: AppStyle.regularFontSize
            }
            PropertyChanges { target: title; visible: false }
        }
    ]
}

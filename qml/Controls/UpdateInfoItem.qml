import QtQuick 2.15
import "../Styles"

// One product's cell on the Updates page: its title with the installed version, its update state
// and, when an update is available, the link that starts it.
Column {
    id: item

    property string description: ""
    property string downloadLinkDescription: ""
    property string actualVersion: "1.00"
    // The widest the cell may be: a longer state wraps.
    property real maximumWidth: 100000
    readonly property alias statusText: status.text
    readonly property alias link: link

    signal linkClicked

    state: "unknown"
    spacing: 10

    Row {
        height: Math.max(30, implicitHeight)
        spacing: 8
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, item.maximumWidth - version.implicitWidth - 8)
            wrapMode: Text.WordWrap
            text: item.description
            textFormat: Text.PlainText
            color: AppStyle.grey30
            font.family: AppFonts.latoRegular
            font.weight: Font.Medium
            font.pixelSize: 14
        }
        InfoLabel {
            id: version
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("(v %1)").arg(item.actualVersion)
        }
    }
    Row {
        spacing: 8
        Item {
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            Image {
                anchors.centerIn: parent
                width: 20
                height: 20
                visible: item.state !== "checking"
                source: item.state === "upToDate" ? AppStyle.okIcon
                      : item.state === "updateAvailable" ? AppStyle.notifWarningIcon
                      : item.state === "serverIsUnreachable" ? AppStyle.notifErrorIcon
                      : AppStyle.helpIcon
                sourceSize: Qt.size(20, 20)
            }
            AnimatedImage {
                anchors.centerIn: parent
                width: 18
                height: 18
                visible: item.state === "checking"
                playing: visible
                source: AppStyle.loadingIcon
            }
        }
        Text {
            id: status
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, item.maximumWidth - 28)
            wrapMode: Text.WordWrap
            text: item.state === "checking" ? qsTr("checking")
                : item.state === "upToDate" ? qsTr("Up to date")
                : item.state === "updateAvailable" ? qsTr("Update available")
                : item.state === "serverIsUnreachable" ? qsTr("Cannot reach the update server")
                : qsTr("Unknown")
            textFormat: Text.PlainText
            color: AppStyle.grey13
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.regularFontSize
        }
    }
    LinkItem {
        id: link
        text: item.downloadLinkDescription
        textFormat: Text.PlainText
        visible: item.state === "updateAvailable" && item.downloadLinkDescription !== ""
        onClicked: item.linkClicked()
    }
}

import QtQuick 2.15
import "../Styles"

// An entry of the sidebar: icon and caption; selected, it turns demi-bold on a grey pad with a blue
// marker at the right edge. Its width already counts the demi-bold caption, so selecting it never
// moves the layout.
Item {
    id: button

    property alias icon: iconImage.source
    property alias caption: captionText.text
    property bool selected: false

    signal clicked

    implicitWidth: 20 + iconImage.width + 5
                   + Math.max(regularMeasure.advanceWidth(captionText.text), boldMeasure.advanceWidth(captionText.text)) + 20
    implicitHeight: Math.max(40, captionText.implicitHeight)

    FontMetrics {
        id: regularMeasure
        font.family: AppFonts.latoRegular
        font.pixelSize: 16
    }
    FontMetrics {
        id: boldMeasure
        font.family: AppFonts.latoBold
        font.pixelSize: 16
        font.weight: Font.DemiBold
    }
    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 10
        radius: 6
        color: AppStyle.grey95
        visible: button.selected
    }
    Image {
        id: iconImage
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        sourceSize: Qt.size(20, 20)
        fillMode: Image.PreserveAspectFit
    }
    Text {
        id: captionText
        objectName: "caption"
        anchors.left: iconImage.right
        anchors.leftMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        font.family: button.selected ? AppFonts.latoBold : AppFonts.latoRegular
        font.weight: button.selected ? Font.DemiBold : Font.Normal
        font.pixelSize: 16
        color: button.selected ? AppStyle.grey13 : AppStyle.grey30
    }
    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 6
        color: AppStyle.blueRegular
        visible: button.selected
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}

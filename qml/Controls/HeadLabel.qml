import QtQuick 2.15
import "../Styles"

Text {
    readonly property alias hovered: hoverArea.containsMouse

    color: AppStyle.greyRegular
    font.family: AppFonts.latoRegular
    font.pixelSize: AppStyle.smallFontSize
    font.bold: true
    fontSizeMode: Text.Fit
    minimumPixelSize: 8
    verticalAlignment: Text.AlignVCenter

    MouseArea {
        id: hoverArea
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
}

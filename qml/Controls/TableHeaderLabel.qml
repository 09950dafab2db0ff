import QtQuick 2.15
import "../Styles"

Text {
    objectName: "tableHeaderLabel"
    color: AppStyle.grey60
    font.family: AppFonts.latoBold
    font.pixelSize: AppStyle.smallFontSize
    font.weight: Font.DemiBold
    horizontalAlignment: Text.AlignLeft
    elide: Text.ElideRight
}

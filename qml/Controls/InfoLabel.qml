import QtQuick 2.15
import "../Styles"

Text {
    color: AppStyle.greyRegular
    font.family: AppFonts.latoBold
    font.pixelSize: AppStyle.smallFontSize
    font.weight: Font.Medium
    verticalAlignment: Text.AlignVCenter
}

import QtQuick 2.15
import "../Styles"

Text {
    color: AppStyle.grey60
    font.family: AppFonts.latoBold
    font.pixelSize: AppStyle.smallFontSize
    font.weight: Font.DemiBold
    horizontalAlignment: Text.AlignLeft
    // A column title longer than its column (a long word in a narrow window) is set a little
    // smaller to show whole; only below that does it elide.
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: AppStyle.smallFontSize - 3
    elide: Text.ElideRight
}

import QtQuick 2.15
import "../Styles"

Text {
    color: AppStyle.grey13
    font.family: AppFonts.latoRegular
    font.pixelSize: AppStyle.regularFontSize
    wrapMode: Text.WordWrap
}

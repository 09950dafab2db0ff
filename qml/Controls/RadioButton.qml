import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import "../Styles"

QC1.RadioButton {
    property font font: Qt.font({ family: AppFonts.latoRegular, pixelSize: AppStyle.regularFontSize })
    property color color: AppStyle.grey13

    style: BrandelRadioStyle {}
}

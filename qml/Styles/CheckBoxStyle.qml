import QtQuick 2.15
import QtQuick.Controls.Styles 1.4
import "."

// Check box look: a rounded square filled from the indicator scheme when checked or hovered, the
// check image when checked, and the label coloured by the control's state.
CheckBoxStyle {
    property var indicatorColorScheme: AppStyle.blueScheme
    property color indicatorBorderColor: AppStyle.grey90
    property var titleColorScheme: AppStyle.grayTextScheme

    readonly property string controlState: control.state !== "" ? control.state : "static"

    spacing: 8
    indicator: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        radius: 4
        border.width: 1
        border.color: indicatorBorderColor
        color: control.checked || control.hovered ? indicatorColorScheme[controlState] : AppStyle.white
        Image {
            anchors.fill: parent
            anchors.margins: 1
            visible: control.checked
            source: AppStyle.checkBoxIcon
            sourceSize: Qt.size(width, height)
        }
    }
    label: Text {
        text: control.text
        color: titleColorScheme[controlState]
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.regularFontSize
        verticalAlignment: Text.AlignVCenter
    }
}

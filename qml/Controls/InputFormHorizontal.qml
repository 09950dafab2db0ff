import QtQuick 2.15
import "../Styles"

// A label with an input to its right that takes the rest of the row.
Item {
    id: form

    property int maxLabelWidth: 0
    property alias textInput: input
    property alias inputState: input.state
    property alias placeholder: input.placeholderText
    property alias labelWidth: label.width
    property alias text: label.text
    property alias echoMode: input.echoMode
    property alias value: input.text
    property alias validator: input.validator
    property alias borderVisible: input.borderVisible

    implicitWidth: 330
    implicitHeight: 32

    Text {
        id: label
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: form.maxLabelWidth > 0 ? Math.min(implicitWidth, form.maxLabelWidth) : implicitWidth
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
        color: AppStyle.grey13
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.regularFontSize
        font.weight: Font.DemiBold
    }
    Input {
        id: input
        anchors.left: label.right
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}

import QtQuick 2.15
import "../Styles"

// A filled button whose colour follows its scheme and state.
Rectangle {
    id: button

    property var colorScheme: AppStyle.blueScheme
    property bool smallButton: false
    property alias caption: captionText.text
    property alias label: captionText
    property int horizontalPaddings: 14
    readonly property alias hovered: area.containsMouse
    readonly property alias pressed: area.pressed

    signal clicked

    implicitWidth: captionText.implicitWidth + 2 * horizontalPaddings
    implicitHeight: smallButton ? 34 : 41
    radius: 4
    color: colorScheme[state]

    state: !enabled ? "disabled" : pressed ? "pressed" : hovered ? "hovered" : "static"
    states: [
        State { name: "disabled" },
        State { name: "pressed" },
        State { name: "hovered" },
        State { name: "static" }
    ]

    Text {
        id: captionText
        anchors.fill: parent
        anchors.leftMargin: button.horizontalPaddings
        anchors.rightMargin: button.horizontalPaddings
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: AppStyle.white
        font.family: AppFonts.latoRegular
        font.pixelSize: button.smallButton ? AppStyle.smallFontSize : AppStyle.regularFontSize
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.enabled
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}

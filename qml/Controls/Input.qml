import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import QtQuick.Controls.Styles 1.4
import "../Styles"

// A text field whose border and text colour show its state: disabled, error (flagged or refused by
// the validator), active (focused) or inactive.
QC1.TextField {
    id: input

    property color borderColor: AppStyle.transparent
    property color textColor: AppStyle.grey30
    property bool borderVisibleOnFocusOnly: false
    property bool borderVisible: true
    property bool redHighlight: false
    readonly property bool bordered: borderVisible && (!borderVisibleOnFocusOnly || activeFocus)

    readonly property int hPadding: bordered ? 10 : 0
    readonly property int vPadding: bordered ? 4 : 0

    font.family: AppFonts.latoRegular
    font.pixelSize: AppStyle.regularFontSize
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    implicitWidth: Math.max(measure.advanceWidth(text), measure.advanceWidth(placeholderText)) + 2 * hPadding + 2
    implicitHeight: measure.height + 2 * vPadding + 2

    state: !enabled ? "disabled"
         : (redHighlight || !acceptableInput) ? "error"
         : activeFocus ? "active" : "inactive"
    states: [
        State {
            name: "disabled"
            PropertyChanges { target: input; borderColor: AppStyle.transparent; textColor: AppStyle.grey60 }
        },
        State {
            name: "error"
            PropertyChanges { target: input; borderColor: AppStyle.redRegular; textColor: AppStyle.grey13 }
        },
        State {
            name: "active"
            PropertyChanges { target: input; borderColor: AppStyle.blueRegular; textColor: AppStyle.grey13 }
        },
        State {
            name: "inactive"
            PropertyChanges { target: input; borderColor: AppStyle.transparent; textColor: AppStyle.grey30 }
        }
    ]

    FontMetrics {
        id: measure
        font: input.font
    }

    style: TextFieldStyle {
        padding { left: input.hPadding; right: input.hPadding; top: input.vPadding; bottom: input.vPadding }
        textColor: input.textColor
        placeholderTextColor: AppStyle.grey60
        background: Rectangle {
            radius: 4
            color: AppStyle.white
            border.width: input.bordered ? 1 : 0
            border.color: input.borderColor
        }
    }
}

import QtQuick 2.15
import "../Styles"
import "../Popups"

// A read-only text that becomes editable with the edit button; Enter or the confirm button commits
// it, leaving the field drops an unconfirmed edit.
Row {
    id: field

    property string text: ""
    property alias placeholderText: input.placeholderText
    property alias validator: input.validator
    property bool locked: false
    property bool hintEnabled: false
    property var hintModel: []
    property string hintHeader: ""
    readonly property alias input: input
    readonly property alias editButton: editButton
    readonly property alias confirmButton: confirmButton
    readonly property alias hint: hintDropDown
    property bool editing: false
    // What is typed while the field has the focus, kept apart from `text`.
    property string editedText: ""

    signal accepted
    signal rejected

    spacing: 8

    function startEditing() {
        editing = true
        input.enabled = true
        input.text = field.text
        editedText = field.text
        input.forceActiveFocus()
        input.selectAll()
        if (hintEnabled)
            hintDropDown.open(input, 12, 0)
    }
    function stopEditing() {
        editing = false
        hintDropDown.close()
        input.focus = false
        input.enabled = false
        input.text = Qt.binding(function () { return field.text })
    }
    function isAcceptable(value) {
        if (!input.validator)
            return true
        var saved = input.text
        input.text = value
        var ok = input.acceptableInput
        input.text = saved
        return ok
    }
    function confirm() {
        if (!isAcceptable(editedText)) {
            rejected()
            return
        }
        text = editedText
        stopEditing()
        accepted()
    }

    Input {
        id: input
        enabled: false
        text: field.text
        font.pixelSize: AppStyle.extraLargeFontSize
        font.bold: true
        textColor: AppStyle.greyPressed
        borderVisibleOnFocusOnly: true
        onTextChanged: {
            if (activeFocus)
                field.editedText = text
        }
        onEditingFinished: {
            if (field.editing && !acceptableInput)
                field.rejected()
        }
        onAccepted: field.confirm()
        onActiveFocusChanged: {
            // Leaving the field drops what was typed and binds it to `text` again.
            if (!activeFocus && field.editing && !hintDropDown.activeFocus)
                field.stopEditing()
        }
    }
    Item {
        width: 24
        height: 24
        anchors.verticalCenter: input.verticalCenter
        Image {
            id: editButton
            anchors.fill: parent
            visible: !field.editing && !field.locked
            source: field.enabled ? AppStyle.editIcon : AppStyle.editDisabledIcon
            sourceSize: Qt.size(width, height)
            MouseArea {
                anchors.fill: parent
                enabled: field.enabled
                cursorShape: Qt.PointingHandCursor
                onClicked: field.startEditing()
            }
        }
        Image {
            id: confirmButton
            anchors.fill: parent
            visible: field.editing
            source: field.enabled ? AppStyle.editIcon : AppStyle.editDisabledIcon
            sourceSize: Qt.size(width, height)
            MouseArea {
                anchors.fill: parent
                enabled: field.enabled
                cursorShape: Qt.PointingHandCursor
                onClicked: field.confirm()
            }
        }
    }

    DropDown {
        id: hintDropDown
        anchor: Item.BottomLeft
        triangleHOffset: 12
        // Typing and the buttons stay usable while the hint shows.
        closeOnOutsideClick: false
        closeOnResize: false
        Item {
            implicitWidth: 260
            implicitHeight: 140
            Column {
                padding: 10
                spacing: 6
                Text {
                    text: field.hintHeader
                    width: 240
                    wrapMode: Text.WordWrap
                    color: AppStyle.grey13
                    font.family: AppFonts.latoBold
                    font.pixelSize: AppStyle.smallFontSize
                }
                Repeater {
                    model: field.hintModel
                    Row {
                        spacing: 6
                        Image {
                            width: 16
                            height: 16
                            source: model.markIconUrl !== undefined ? model.markIconUrl : (model.modelData ? model.modelData.markIconUrl : "")
                            sourceSize: Qt.size(width, height)
                        }
                        Text {
                            width: 218
                            wrapMode: Text.WordWrap
                            text: model.info !== undefined ? model.info : (model.modelData ? model.modelData.info : "")
                            color: AppStyle.grey13
                            font.family: AppFonts.latoRegular
                            font.pixelSize: AppStyle.smallFontSize
                        }
                    }
                }
            }
        }
    }
}

import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import "qrc:/qml/Styles"
import "qrc:/qml/Controls"

Item {
    id: root
    width: 800
    height: 600

    property var mainApplicationWindow: root

    RegExpValidator {
        id: digits
        regExp: /[0-9]{1,4}/
    }
    Component {
        id: inputComponent
        Input {
            x: 20
            y: 20
            width: 200
        }
    }
    Component {
        id: fieldComponent
        ManualEditableTextField {
            x: 20
            y: 100
            text: "Archive"
        }
    }
    Component {
        id: pageComponent
        ScrollablePage {
            width: 400
            height: 300
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "Inputs"
        when: windowShown

        function init() {
            LogUI.clear()
        }

        function test_inputStates_data() {
            return [
                { tag: "inactive", props: {}, state: "inactive", border: AppStyle.transparent, textColor: AppStyle.grey30 },
                { tag: "flagged", props: { redHighlight: true }, state: "error", border: AppStyle.redRegular,
                  textColor: AppStyle.grey13 },
                { tag: "refused by the validator", props: { validator: digits, text: "12a" }, state: "error",
                  border: AppStyle.redRegular, textColor: AppStyle.grey13 },
                { tag: "accepted by the validator", props: { validator: digits, text: "12" }, state: "inactive",
                  border: AppStyle.transparent, textColor: AppStyle.grey30 },
                { tag: "disabled wins", props: { enabled: false, redHighlight: true }, state: "disabled",
                  border: AppStyle.transparent, textColor: AppStyle.grey60 },
                { tag: "focused", props: {}, focus: true, state: "active", border: AppStyle.blueRegular,
                  textColor: AppStyle.grey13 }
            ]
        }
        function test_inputStates(data) {
            var input = createTemporaryObject(inputComponent, root, data.props)
            if (data.focus)
                input.forceActiveFocus()
            compare(input.state, data.state)
            verify(Qt.colorEqual(input.borderColor, data.border))
            verify(Qt.colorEqual(input.textColor, data.textColor))
        }

        function test_borderOnFocusOnly() {
            var input = createTemporaryObject(inputComponent, root, { borderVisibleOnFocusOnly: true, text: "x" })
            verify(!input.bordered)
            compare(input.hPadding, 0)
            input.forceActiveFocus()
            verify(input.bordered)
            compare(input.hPadding, 10)
        }

        function test_editAndConfirmWithEnter() {
            var field = createTemporaryObject(fieldComponent, root)
            var accepted = spyComponent.createObject(root, { target: field, signalName: "accepted" })
            verify(!field.input.enabled, "read-only until the edit button is used")
            mouseClick(field.editButton)
            verify(field.input.activeFocus)
            compare(field.input.selectedText, "Archive")
            verify(field.confirmButton.visible)
            verify(!field.editButton.visible)
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_Return)
            compare(field.text, "b")
            compare(accepted.count, 1)
            verify(!field.input.activeFocus)
            verify(field.editButton.visible)
            verify(!field.confirmButton.visible)
            accepted.destroy()
        }

        function test_leavingTheFieldDropsTheEdit() {
            var field = createTemporaryObject(fieldComponent, root)
            var other = createTemporaryQmlObject("import QtQuick 2.15; TextInput { y: 300; width: 50; height: 20 }", root)
            mouseClick(field.editButton)
            keyClick(Qt.Key_Z)
            other.forceActiveFocus()
            compare(field.text, "Archive")
            compare(field.input.text, "Archive")
            field.text = "Renamed"
            compare(field.input.text, "Renamed", "the field follows its text again")
        }

        function test_confirmButtonChecksTheValidator() {
            var field = createTemporaryObject(fieldComponent, root, { text: "12", validator: digits })
            var accepted = spyComponent.createObject(root, { target: field, signalName: "accepted" })
            var rejected = spyComponent.createObject(root, { target: field, signalName: "rejected" })
            mouseClick(field.editButton)
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_3)
            mouseClick(field.confirmButton)
            compare(field.text, "123")
            compare(accepted.count, 1)
            mouseClick(field.editButton)
            keySequence("ctrl+a")
            keyClick(Qt.Key_Delete)
            mouseClick(field.confirmButton)
            compare(rejected.count, 1)
            compare(field.text, "123")
            accepted.destroy()
            rejected.destroy()
        }

        function test_lockedFieldHidesTheEditButtonAfterwards() {
            var field = createTemporaryObject(fieldComponent, root, { locked: true })
            verify(!field.editButton.visible)
            field.startEditing()
            keyClick(Qt.Key_Return)
            verify(!field.editButton.visible)
            verify(!field.confirmButton.visible)
        }

        function test_hintOpensWhileEditing() {
            var field = createTemporaryObject(fieldComponent, root, {
                hintEnabled: true, hintHeader: "Names may use", hintModel: [{ markIconUrl: AppStyle.okIcon, info: "letters" }]
            })
            mouseClick(field.editButton)
            verify(field.hint.showing)
            keyClick(Qt.Key_Return)
            verify(!field.hint.showing)
        }

        function test_pageSizes_data() {
            return [
                { tag: "fits", body: [300, 200], implicit: [300, 200], warnings: 0 },
                { tag: "larger than the window allows", body: [2000, 2000], implicit: [800, 600 - 70 - 40], warnings: 0 },
                { tag: "no body height", body: [300, 0], implicit: [300, 0], warnings: 1 }
            ]
        }
        function test_pageSizes(data) {
            var page = createTemporaryObject(pageComponent, root, { bodyWidth: data.body[0], bodyHeight: data.body[1] })
            compare(page.implicitWidth, data.implicit[0])
            compare(page.implicitHeight, data.implicit[1])
            compare(LogUI.warnings.length, data.warnings)
            if (data.warnings)
                compare(LogUI.warnings[0],
                        "Flickable: bodyHeight property is less or equal 0. Can't determine child items height!")
        }

        function test_pageWithoutBodyHeightDoesNotScroll() {
            var page = createTemporaryObject(pageComponent, root, { bodyWidth: 300, bodyHeight: 0 })
            mouseDrag(page, 100, 250, 0, -200)
            compare(page.flickable.contentY, 0)
            compare(page.flickable.contentHeight, 0)
            // The same drag scrolls a page with a tall body.
            page.destroy()
            var tall = createTemporaryObject(pageComponent, root, { bodyWidth: 300, bodyHeight: 2000 })
            mouseDrag(tall, 100, 250, 0, -200)
            verify(tall.flickable.contentY > 0)
        }
    }
}

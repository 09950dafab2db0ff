import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml/Controls"

Item {
    id: root
    width: 800
    height: 600

    property bool modelValue: false
    property real modelLevel: 3

    Switch {
        id: toggle
        x: 20
        y: 20
        checked: root.modelValue
    }
    SliderItem {
        id: slider
        x: 20
        y: 100
        textLeft: "Low"
        textRight: "High"
        sliderMinimumValue: 0
        sliderMaximumValue: 10
        sliderValue: root.modelLevel
    }
    SignalSpy { id: userToggles; target: toggle; signalName: "userCheckedChanged" }
    SignalSpy { id: userMoves; target: slider; signalName: "userValueChanged" }
    SignalSpy { id: anyMoves; target: slider; signalName: "valueChanged" }

    TestCase {
        name: "UserChanges"
        when: windowShown

        function init() {
            root.modelValue = false
            toggle.checked = Qt.binding(function () { return root.modelValue })
            root.modelLevel = 3
            slider.sliderValue = Qt.binding(function () { return root.modelLevel })
            userToggles.clear()
            userMoves.clear()
            anyMoves.clear()
        }

        function test_switchBindingChangesAreNotTheUsers() {
            root.modelValue = true
            compare(toggle.checked, true)
            root.modelValue = false
            compare(userToggles.count, 0)
        }

        function test_switchClickIsTheUsersOnce() {
            mouseClick(toggle)
            compare(toggle.checked, true)
            compare(userToggles.count, 1)
            // A later binding change after the click still counts as the model's, not the user's.
            toggle.checked = false
            compare(userToggles.count, 1)
            mouseClick(toggle)
            compare(userToggles.count, 2)
        }

        function handlePoint(value) {
            // Where the slider's handle centre lies for `value`.
            var s = slider.slider
            var usable = s.width - 20
            return { x: 10 + usable * (value - s.minimumValue) / (s.maximumValue - s.minimumValue), y: s.height / 2 }
        }

        function test_sliderReleaseAtStartValueEmitsNothing() {
            var start = handlePoint(3)
            mousePress(slider.slider, start.x, start.y)
            mouseMove(slider.slider, handlePoint(7).x, start.y)
            mouseMove(slider.slider, start.x, start.y)
            mouseRelease(slider.slider, start.x, start.y)
            compare(slider.sliderValue, 3)
            compare(userMoves.count, 0)
            // The press is over even though nothing changed: the model's next value is not the
            // user's, and a click that leaves it in place emits nothing either.
            root.modelLevel = 5
            var now = handlePoint(5)
            mousePress(slider.slider, now.x, now.y)
            mouseRelease(slider.slider, now.x, now.y)
            compare(slider.sliderValue, 5)
            compare(userMoves.count, 0)
        }

        function test_sliderDragIsTheUsersAndAppliedOnRelease() {
            var start = handlePoint(3)
            var end = handlePoint(8)
            mousePress(slider.slider, start.x, start.y)
            mouseMove(slider.slider, (start.x + end.x) / 2, start.y)
            mouseMove(slider.slider, end.x, start.y)
            compare(slider.sliderValue, 3, "the value waits for the release")
            mouseRelease(slider.slider, end.x, start.y)
            compare(slider.sliderValue, 8)
            compare(userMoves.count, 1)
            compare(userMoves.signalArguments[0][0], 8)
        }

        function test_sliderBindingChangeIsNotTheUsers() {
            root.modelLevel = 6
            compare(slider.sliderValue, 6)
            compare(userMoves.count, 0)
            compare(anyMoves.count, 1)
        }
    }
}

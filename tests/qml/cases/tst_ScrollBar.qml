import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml/Controls"

Item {
    id: root
    width: 800
    height: 600

    Flickable {
        id: flick
        x: 10
        y: 10
        width: 200
        height: 100
        contentWidth: 200
        contentHeight: 400
        clip: true
    }
    ScrollBar {
        id: bar
        target: flick
        x: 220
        y: 10
    }

    TestCase {
        name: "ScrollBar"
        when: windowShown

        function init() {
            flick.contentY = 0
            flick.contentHeight = 400
        }

        function test_sliderShowsTheVisiblePart() {
            verify(bar.verticalOrientation)
            compare(bar.height, 100)
            compare(bar.sliderLength, 25)
            compare(bar.sliderPosition, 0)
            flick.contentY = 200
            compare(bar.sliderPosition, 50)
            flick.contentY = 300
            compare(bar.sliderPosition, 70, "kept a minimum length from the track's end")
        }

        function test_trackPressBringsTheSliderUnderThePress_data() {
            return [
                { tag: "below the slider", from: 0, press: 50, to: 150, track: true },
                // The slider stands at 70 (clamped), so its centre comes to 25 here.
                { tag: "above the slider", from: 300, press: 20, to: 50, track: true },
                { tag: "past the end stops at the end", from: 0, press: 99, to: 300, track: true },
                { tag: "on the slider does nothing", from: 0, press: 10, to: 0, track: false }
            ]
        }
        function test_trackPressBringsTheSliderUnderThePress(data) {
            flick.contentY = data.from
            mousePress(bar, 3, data.press)
            compare(flick.contentY, data.to)
            // Further steps of the repeating press stay where they are.
            if (data.track) {
                bar.pageTowardsPress()
                compare(flick.contentY, data.to)
            }
            mouseRelease(bar, 3, data.press)
        }

        function test_draggingTheSliderMovesTheContent() {
            mouseDrag(bar, 3, 5, 0, 40)
            compare(flick.contentY, 160)
            mouseDrag(bar, 3, 45, 0, 200)
            compare(flick.contentY, 300, "kept within the content")
        }
    }
}

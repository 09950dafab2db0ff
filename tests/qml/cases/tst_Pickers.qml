import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml/Controls"
import "qrc:/qml/Popups"

Item {
    id: root
    width: 800
    height: 600

    // What lies under the popup: it counts the wheel turns that reach it.
    MouseArea {
        id: below
        anchors.fill: parent
        property int wheelTurns: 0
        onWheel: ++wheelTurns
    }

    // The main window's popup loader: closing clears it and shows the next popup.
    Loader {
        id: popupLoader
        anchors.fill: parent
        property int closeCount: 0
        function closePopup() {
            ++closeCount
            sourceComponent = undefined
        }
    }

    Component {
        id: datePickerComponent
        DatePickerPopup {
            popupX: 100
            popupY: 100
            today: new Date(2026, 4, 14)
            selectedDate: new Date(2026, 4, 10)
        }
    }
    Component {
        id: timePickerComponent
        TimePicker {
            x: 100
            y: 100
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "Pickers"
        when: windowShown

        function cleanup() {
            popupLoader.sourceComponent = undefined
            popupLoader.closeCount = 0
            below.wheelTurns = 0
        }

        function test_dayAvailability_data() {
            return [
                { tag: "monthly mode refuses the 29th", monthly: true, locked: false, day: 29, available: false },
                { tag: "monthly mode refuses the 30th", monthly: true, locked: false, day: 30, available: false },
                { tag: "monthly mode refuses the 31st", monthly: true, locked: false, day: 31, available: false },
                { tag: "monthly mode takes the 28th", monthly: true, locked: false, day: 28, available: true },
                { tag: "locked date refuses today's number", monthly: false, locked: true, day: 14, available: false },
                { tag: "locked date takes other days", monthly: false, locked: true, day: 15, available: true },
                { tag: "plain picker takes the 31st", monthly: false, locked: false, day: 31, available: true }
            ]
        }
        function test_dayAvailability(data) {
            var picker = createTemporaryObject(datePickerComponent, root,
                                               { monthlyMode: data.monthly, currentDateLocked: data.locked })
            var clicked = spyComponent.createObject(root, { target: picker, signalName: "clicked" })
            // July has a 31st; today's day number is refused in every month.
            var day = new Date(2026, 6, data.day)
            compare(picker.isDayAvailable(day), data.available)
            compare(picker.pick(day, false), data.available)
            compare(clicked.count, data.available ? 1 : 0)
            compare(picker.selectedDate.getDate(), data.available ? data.day : 10)
            clicked.destroy()
        }

        function test_shownThroughThePopupLoaderAndClosedOnFocusLoss() {
            var picker = createTemporaryObject(datePickerComponent, root)
            picker.showPopup()
            verify(picker.showing)
            verify(popupLoader.item !== null)
            verify(picker.bodyItem !== null)
            // A click on the substrate outside the box.
            mouseClick(popupLoader.item, 700, 500)
            verify(!picker.showing)
            compare(popupLoader.closeCount, 1)
            verify(popupLoader.item === null)
        }

        // The substrate takes clicks only: the wheel still reaches what lies under it.
        function test_wheelOverTheSubstrateReachesWhatLiesUnder() {
            var picker = createTemporaryObject(datePickerComponent, root)
            picker.showPopup()
            mouseWheel(popupLoader.item, 700, 500, 0, -120)
            compare(below.wheelTurns, 1)
            verify(picker.showing, "the wheel does not close the picker")
        }

        function test_doubleClickPicksAndCloses() {
            var picker = createTemporaryObject(datePickerComponent, root, { monthlyMode: true })
            picker.showPopup()
            verify(!picker.pick(new Date(2026, 4, 30), true))
            verify(picker.showing, "a refused day does not close the picker")
            verify(picker.pick(new Date(2026, 4, 20), true))
            verify(!picker.showing)
            compare(picker.selectedDate.getDate(), 20)
        }

        function test_timeListHoldsTheQuarterHoursOfADay() {
            var picker = createTemporaryObject(timePickerComponent, root)
            compare(picker.times.length, 96)
            compare(picker.times[0].getHours(), 0)
            compare(picker.times[0].getMinutes(), 0)
            compare(picker.times[95].getHours(), 23)
            compare(picker.times[95].getMinutes(), 45)
            compare(picker.format(picker.times[95]), "23:45")
            compare(picker.format(picker.times[1]), "00:15")
        }

        function test_pickingATimeSetsItAndCloses() {
            var picker = createTemporaryObject(timePickerComponent, root)
            mouseClick(picker)
            verify(picker.dropDown.showing)
            compare(picker.dropDown.frameRect.y, picker.y + picker.height + 10, "the list opens 10 pixels below")
            compare(picker.timeList.count, 96)
            picker.timeList.positionViewAtIndex(54, ListView.Beginning)
            var row = picker.timeList.itemAtIndex(54)
            mouseClick(row.children[0])
            verify(!picker.dropDown.showing)
            compare(picker.selectedTime.getHours(), 13)
            compare(picker.selectedTime.getMinutes(), 30)
            compare(picker.text, "13:30")
        }

        function test_enterClosesTheList() {
            var picker = createTemporaryObject(timePickerComponent, root)
            mouseClick(picker)
            verify(picker.dropDown.showing)
            keyClick(Qt.Key_Return)
            verify(!picker.dropDown.showing)
        }
    }
}

import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml/Utils"

// The wall-clock delay on a manual clock: ticks before the time do nothing, a restart while it runs
// keeps the first start, a restart after the callback starts afresh.
TestCase {
    id: testCase
    name: "DelayTimer"

    property double now: 0
    property int calls: 0

    DelayTimer {
        id: delay
        timeout: 4000
        callback: function () { ++testCase.calls }
    }
    // The delay's start and clock: the test's clock, and ticks by hand.
    property var clock: null

    function initTestCase() {
        clock = findChild(delay, "delayClock")
        clock.now = function () { return testCase.now }
    }
    function init() {
        now = 100000
        calls = 0
    }

    function test_restartKeepsTheFirstStartUntilTheCallback() {
        delay.restart()
        now += 3000
        delay.restart()
        clock.tick()
        compare(calls, 0)
        now += 1000
        clock.tick()
        compare(calls, 1, "due 4000 ms after the first start, not after the restart")
        verify(!delay.running)
        delay.restart()
        now += 3999
        clock.tick()
        compare(calls, 1, "a restart after the callback starts a fresh delay")
        now += 1
        clock.tick()
        compare(calls, 2)
    }

    function test_aCallbackThatIsNotAFunctionIsSkipped() {
        delay.callback = "nothing"
        // A callback that is not a function is reported, not called.
        qmlWarnings.ignore(/callback is not a function!$/)
        delay.restart()
        now += 4000
        clock.tick()
        verify(!delay.running)
        delay.callback = function () { ++testCase.calls }
    }
}

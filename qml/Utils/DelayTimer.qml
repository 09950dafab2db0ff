import QtQuick 2.15

// A one-shot delay measured on the wall clock: an animation timer may be throttled while the window
// is hidden, so the delay is checked against the time it began rather than counted in ticks.
Item {
    id: delay

    property double timeout: 0
    property var callback: function () {}
    property alias running: ticker.running
    property bool highPrecisionClockInUse: false

    function restart() {
        ticker.stop()
        ticker.start()
    }

    // The recorded start and the clock it is read from. Tests find this object by its name to put
    // the delay on a clock of their own and to tick it by hand.
    QtObject {
        id: d
        objectName: "delayClock"

        // The clock in ms.
        property var now: function () { return Date.now() }
        property double startedAt: 0

        // One look at the clock: wait on, or run the callback once the delay is over.
        function tick() {
            if (startedAt === 0)
                return
            if (now() - startedAt < delay.timeout) {
                ticker.start()
                return
            }
            ticker.stop()
            startedAt = 0
            runCallback()
        }

        function runCallback() {
            var callback = delay.callback
            if (callback === undefined || callback === null)
                return
            if (typeof callback !== "function") {
                console.warn("DelayTimer: callback is not a function!")
                return
            }
            callback()
        }
    }

    Timer {
        id: ticker
        interval: delay.highPrecisionClockInUse ? 1 : 10
        repeat: false
        onRunningChanged: {
            // The start stays recorded across restarts until the callback becomes due.
            if (running && d.startedAt === 0)
                d.startedAt = d.now()
        }
        onTriggered: d.tick()
    }
}

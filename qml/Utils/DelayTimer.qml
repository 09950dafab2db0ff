import QtQuick 2.15

// A one-shot delay measured on the wall clock, so a throttled animation timer cannot stretch or
// shorten it much; restart() while running keeps the first start.
Item {
    id: delay

    property double timeout: 0
    property var callback: function () {}
    property alias running: ticker.running
    property bool highPrecisionClockInUse: false
    property double startedAt: 0

    function restart() {
        ticker.stop()
        ticker.start()
    }

    Timer {
        id: ticker
        interval: delay.highPrecisionClockInUse ? 1 : 10
        repeat: false
        onRunningChanged: {
            if (running && delay.startedAt === 0)
                delay.startedAt = Date.now()
        }
        onTriggered: {
            if (Date.now() - delay.startedAt < delay.timeout) {
                start()
                return
            }
            delay.startedAt = 0
            if (typeof delay.callback === "function")
                delay.callback()
            else if (delay.callback !== undefined && delay.callback !== null)
                console.warn("DelayTimer: callback is not a function!")
        }
    }
}

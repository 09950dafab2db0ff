pragma Singleton
import QtQuick 2.15

// What the stand-ins of the overview tests share: the free-disk count, how the tool suite
// behaves, and every outside call in the order it came.
QtObject {
    property int freeDiskCount: 0
    property bool pellumInstalled: true
    property bool pellumLaunches: true
    property var calls: []

    function record(call) {
        calls = calls.concat([call])
    }
    function reset() {
        freeDiskCount = 0
        pellumInstalled = true
        pellumLaunches = true
        calls = []
    }
}

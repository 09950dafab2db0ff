import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15

// The program's start with usage data on, two records an earlier run left unsent, and a network
// that never answers (a silent service or a name look-up that never returns; see
// StartupFlushTest.cpp). The start-up flush posts them, gives up at its bound, and the window
// shows; the records stay stored, and the next periodic run posts them once the network answers.
TestCase {
    id: testCase
    name: "StartupFlush"
    when: windowShown

    property var window: null

    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    function test_theWindowShowsWithoutWaitingForTheNetwork() {
        compare(network.keptRecords(), [11, 12], "the earlier run's records are stored")
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        network.arm()
        window = component.createObject(null, { width: 1200, height: 800 })
        waitForRendering(window.contentItem)

        verify(!network.letGo(), "the start waited for the network until the test let it go")
        tryVerify(function () { return network.reached() }, 5000,
                  "the start-up flush went out to the network with the records it found")
        if (network.stalledName())
            verify(network.waitingLookups() >= 1, "the window shows while the look-up still waits")
        compare(network.keptRecords(), [11, 12], "the records not sent stay stored")

        // Once the network answers, the next periodic run posts them.
        network.answerFromNowOn()
        var before = network.requests()
        verify(network.advanceToNextPeriodicRun(), "the program runs on a manual clock")
        tryVerify(function () { return network.keptRecords().length === 0 }, 20000,
                  "the periodic run posts the kept records; still stored: " + network.keptRecords())
        compare(network.postedRecords(before), [11, 12])
    }
}

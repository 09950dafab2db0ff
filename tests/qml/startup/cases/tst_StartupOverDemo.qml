import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10

// The program's start over the demo machine (a controller enclosure, a two-bay enclosure, an HID
// enclosure and an LED controller), whose two-bay and HID enclosures pace their first reports. The
// window starts the back end as it is made: its main screen shows the overview of the controller
// enclosure before its first frame, while the HID devices are still held; they join the list once
// let go, as quietly as devices there at start do.
TestCase {
    id: testCase
    name: "StartupOverDemo"
    when: windowShown

    property var window: null
    readonly property string controllerSerial: "HXV24A000173"
    readonly property string twoBaySerial: "ALD2B0004127"
    readonly property string ledSerial: "RWN24B000042"
    readonly property string hidSerial: "KLVHID004711"

    function fileName(url) { return String(url).replace(/^.*\//, "") }
    function listedSerials() {
        var serials = []
        for (var i = 0; i < AdapterListModel.count; ++i)
            serials.push(AdapterListModel.get(i).serial)
        return serials
    }
    function newDeviceQuestionAsked() {
        return window.sameUrl(window.popupLoader.source, window.newDeviceDetectedUrl)
                || window.popupLoader.isInQueue(window.newDeviceDetectedUrl)
    }

    SignalSpy {
        id: plugEvents
        signalName: "internalBridgeEventsReceived"
    }

    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    function test_theWindowStartsAsItIsMadeAndTheDevicesJoinIt() {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        // All but the HID devices (the two-bay and HID enclosures) go on with their start.
        exchangeGate.letAllButHidThrough()
        window = component.createObject(null, { width: 1200, height: 800 })

        // Made, the window has started the back end and chosen its screen: the overview opens on
        // the controller enclosure, first in the list and current, while the two-bay and HID
        // enclosures are still being prepared.
        compare(fileName(window.screenLoader.source), "ScreenIndex.qml")
        verify(window.sidebar && window.sidebar.pageLoader.item, "the overview is made with the screen")
        verify(AdapterListModel.count >= 1)
        compare(AdapterListModel.get(0).serial, controllerSerial)
        verify(AdapterListModel.currentItem)
        compare(AdapterListModel.currentItem.serial, controllerSerial)
        var early = listedSerials()
        verify(early.indexOf(twoBaySerial) < 0 && early.indexOf(hidSerial) < 0, "listed early: " + early)

        // Each family's devices join as the family becomes ready, in the factory's order, without a
        // poll (the clock stands still): the window is told and pulls.
        plugEvents.target = EventListModel
        exchangeGate.open()
        tryVerify(function () { return AdapterListModel.count === 4 }, 30000,
                  "every device joins the list; listed: " + listedSerials())
        compare(listedSerials(), [controllerSerial, twoBaySerial, ledSerial, hidSerial])
        compare(AdapterListModel.currentItem.serial, controllerSerial, "the controller enclosure stays current")
        // They were there at start: no new-device question, and no plug-in event with the next look.
        verify(!newDeviceQuestionAsked(), "a device present at start was announced as new")
        NotificationReceiver.fetchAllEvents()
        wait(0)
        compare(plugEvents.count, 0, "a device present at start made a plug-in event")
        verify(!exchangeGate.gaveUp())
    }
}

import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10
import UserPaths 1.0

// The controller whose alarm rings from the start, in the program's own window: the window offers
// to mute it; the offer goes when the controller stops answering and comes back once it answers;
// the offer's "Mute" silences the alarm, and so does "Mute alarm" on the device settings, shown
// beside the audible-alarm switch while the alarm rings. The tests run in the order of their names
// and change the machine.
TestCase {
    id: testCase
    name: "Alarm"
    when: windowShown

    property var window: null
    readonly property string enclosureSerial: "HXV24A000173"
    readonly property string alarmMuteUrl: "qrc:///qml/Wizards/AlarmMute/AlarmMute.qml"

    function screen() { return window.screenLoader.item }
    function alarm() { return screen().adapterBuzzerRingStatusDetectionHelper }
    function page() { return window && window.sidebar && window.sidebar.pageLoader ? window.sidebar.pageLoader.item : null }
    function pageName() { return page() ? page().objectName : "" }
    function offerShown() {
        return window.popupLoader.item !== null && window.sameUrl(window.popupLoader.source, alarmMuteUrl)
    }
    // The offers to mute the alarm that wait in the window's popup queue.
    function offersWaiting() {
        return window.popupLoader.queue.filter(function (waiting) {
            return window.sameUrl(waiting.url, alarmMuteUrl)
        }).length
    }
    // The offer at rest, as the user sees it.
    function offer() {
        tryVerify(offerShown, 5000, "the offer to mute the alarm")
        var dialog = window.popupLoader.item
        dialog.animatedResizing = false
        tryVerify(function () { return dialog.currentPage !== null && !dialog.animationRunning })
        return dialog
    }
    // The alarm's timed poll, as its period's end runs it.
    function alarmPoll() {
        alarm().forceUpdate()
        wait(0)
    }
    function pollEvents() {
        NotificationReceiver.fetchAllEvents()
        wait(0)
    }
    function snapshot(name) {
        if (screenshotFolder === "")
            return
        waitForRendering(window.contentItem)
        var saved = false
        window.screenLoader.Window.contentItem.grabToImage(function (result) {
            saved = result.saveToFile(screenshotFolder + "/" + name)
        })
        tryVerify(function () { return saved }, 5000, "picture " + name)
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: 960, height: 536 })
        waitForRendering(window.contentItem)
        tryVerify(function () { return window.screenLoader.item !== null }, 5000, "the back end starts")
        window.update()
        waitForRendering(window.contentItem)
        tryVerify(function () { return PackageVDListModel.count === 2 }, 5000, "the demo arrays are read")
        // The later start-up check's notices (an update, the mail server) would queue behind the
        // offer: this window's paths are the alarm's alone.
        window.mailServerCheckDelay.running = false
        findChild(window.mailServerCheckDelay, "delayClock").startedAt = 0
    }
    function cleanupTestCase() {
        TestMachine.setControllerAnswering(enclosureSerial, true)
        if (window) {
            window.close()
            window.destroy()
        }
    }

    // The alarm rings from the start: the main screen offers to mute it, and nothing else.
    function test_1_theWindowOffersToMuteTheRingingAlarm() {
        verify(TestMachine.controllerAlarmRinging(enclosureSerial))
        var dialog = offer()
        verify(alarm().buzzerRingingNow)
        compare(window.popupLoader.queue.length, 0, "one offer")
        compare(dialog.title, "Audible alarm")
        compare(dialog.currentPage.rightButton.caption, "Mute")
        snapshot("alarm-offer.png")
    }

    // The controller stops answering while its alarm rings: the event poll's scan meets it silent
    // and leaves it out, so no device is listed, and the alarm's next poll reaches none and takes the
    // offer away. Once it answers, the scan a probe period later lists it again, and its alarm, still
    // ringing, is offered again.
    function test_2_theOfferGoesWhenTheControllerStopsAnswering() {
        offer()
        verify(TestMachine.setControllerAnswering(enclosureSerial, false))
        pollEvents()
        tryCompare(AdapterListModel, "count", 0, 5000, "the scan left it out")
        var requests = TestMachine.controllerRequests()
        alarmPoll()
        verify(!offerShown(), "the offer stays up for a controller that does not answer")
        verify(!alarm().buzzerRingingNow)
        compare(TestMachine.controllerRequests() - requests, 0, "the silent controller is asked nothing")
        snapshot("alarm-offer-gone-controller-not-answering.png")

        verify(TestMachine.setControllerAnswering(enclosureSerial, true))
        verify(TestClock.advanceSeconds(31))
        tryVerify(function () {
            pollEvents()
            return AdapterListModel.count === 1
        }, 10000, "the controller is listed again")
        offer()
        verify(alarm().buzzerRingingNow)
    }

    // "Mute" on the offer: the controller's alarm stops, the offer goes, and the polls after find
    // it silent and offer nothing.
    function test_3_theOffersMuteSilencesTheAlarm() {
        mouseClick(offer().currentPage.rightButton)
        verify(!TestMachine.controllerAlarmRinging(enclosureSerial), "the mute reached the controller")
        verify(!offerShown())
        verify(alarm().enabled)
        alarmPoll()
        verify(!alarm().buzzerRingingNow)
        verify(!offerShown())
        snapshot("alarm-muted-by-the-offer.png")
    }

    // The alarm rings again; the user declines the offer and mutes it from the device settings,
    // where "Mute alarm" shows beside the audible-alarm switch while it rings.
    function test_4_theDeviceSettingsMuteTheAlarm() {
        verify(TestMachine.setControllerAlarmRinging(enclosureSerial, true))
        alarmPoll()
        mouseClick(offer().currentPage.leftButton)
        verify(!offerShown())
        verify(!alarm().enabled, "declined, the offer stays away")

        window.sidebar.openPageDeviceSettings()
        compare(pageName(), "pageSettings")
        var link = findChild(page(), "muteAlarmLink")
        verify(link)
        verify(findChild(page(), "alarmSwitch").checked)
        tryVerify(function () { return link.visible }, 5000, "Mute alarm while the alarm rings")
        // Scrolled to, as the user does: the switch is below the page's first screen.
        var flick = page().flickable
        flick.contentY = Math.max(0, Math.min(link.mapToItem(flick.contentItem, 0, 0).y - 100,
                                              flick.contentHeight - flick.height))
        alarmPoll()
        verify(!offerShown(), "declined, no offer while the alarm rings on")
        snapshot("settings-mute-alarm-link.png")

        mouseClick(link)
        verify(!TestMachine.controllerAlarmRinging(enclosureSerial), "the mute reached the controller")
        alarmPoll()
        verify(!link.visible, "silent, nothing to mute")
        snapshot("settings-alarm-muted.png")
    }

    // Behind another popup the ringing alarm waits as one offer, however many polls find it
    // ringing; an offer still waiting when the alarm stops leaves the queue, so the window never
    // offers to mute an alarm that does not ring. Watched again, as a new main screen watches.
    function test_5_oneOfferWaitsBehindAnotherPopup() {
        alarm().enabled = true
        window.popupLoader.showPopup(window.disableShedulingUrl)
        tryVerify(function () { return window.popupLoader.item !== null }, 5000, "the notice shows")
        verify(TestMachine.setControllerAlarmRinging(enclosureSerial, true))
        for (var i = 0; i < 7; ++i)
            alarmPoll()
        verify(alarm().buzzerRingingNow)
        compare(offersWaiting(), 1, "one offer waits behind the notice")
        // Silenced at the enclosure while the notice is up.
        verify(TestMachine.setControllerAlarmRinging(enclosureSerial, false))
        alarmPoll()
        compare(offersWaiting(), 0, "the offer for an alarm that stopped is withdrawn")
        window.popupLoader.closePopup()
        verify(!offerShown(), "an offer to mute a silent alarm")

        // Ringing again behind the notice: once the notice is closed the one offer shows, and its
        // Mute leaves no other offer behind.
        window.popupLoader.showPopup(window.disableShedulingUrl)
        tryVerify(function () { return window.popupLoader.item !== null }, 5000, "the notice shows")
        verify(TestMachine.setControllerAlarmRinging(enclosureSerial, true))
        for (i = 0; i < 7; ++i)
            alarmPoll()
        compare(offersWaiting(), 1)
        window.popupLoader.closePopup()
        mouseClick(offer().currentPage.rightButton)
        verify(!TestMachine.controllerAlarmRinging(enclosureSerial), "the mute reached the controller")
        verify(!offerShown())
        compare(offersWaiting(), 0)
        alarmPoll()
        verify(!offerShown())
        snapshot("alarm-one-offer-muted.png")
    }

    readonly property string pageNameNow: pageName()
}

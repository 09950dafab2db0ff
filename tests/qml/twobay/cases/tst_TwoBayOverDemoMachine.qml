import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10

// The program's main window over the demo machine with its two-bay enclosure selected: the sidebar
// and the overview show the enclosure's one array, the array's page its two disks on the device
// map. Changing the layout asks the enclosure, which waits for its RAID button: the confirmation
// wizard opens by itself, follows the press, and the array reads the new layout once the
// enclosure has built it. No one else is at the demo machine's enclosures: only the test presses
// the buttons.
TestCase {
    id: testCase
    name: "TwoBayOverDemoMachine"
    when: windowShown

    property var window: null
    // What the enclosure and the back end do is waited for in real time: generously, so that a
    // machine busy with other tests is only slower, never a failure.
    readonly property int deviceWait: 20000
    readonly property string serial: "ALD2B0004127"

    // Formatting tasks that began to wait: a drive that comes before is no new drive to them.
    // Aimed at the formatter once the window has started the back end that holds it.
    SignalSpy { id: taskActivated; signalName: "taskActivated" }
    // Formatting tasks that failed: each leaves a new volume unformatted.
    SignalSpy { id: formattingFailed; signalName: "taskFailed" }
    // The class, code and parameters of each event the window sees, as it comes.
    property var seenEvents: []
    Connections {
        id: eventLog
        target: null
        function onNewEventFound(item) {
            if (!item)
                return
            // A copy: the list read from the event follows the event, which goes.
            var params = []
            for (var i = 0; item.params && i < item.params.length; ++i)
                params.push(item.params[i])
            testCase.seenEvents.push({ evtClass: Number(item.evtClass), code: Number(item.code), params: params })
        }
    }

    function fileName(url) { return String(url).replace(/^.*\//, "") }
    function snapshot(name) {
        if (screenshotFolder === "")
            return
        var saved = false
        window.screenLoader.Window.contentItem.grabToImage(function (result) {
            saved = result.saveToFile(screenshotFolder + "/" + name)
        })
        tryVerify(function () { return saved }, deviceWait, "picture " + name)
    }
    function adapterIndex(wanted) {
        for (var i = 0; i < AdapterListModel.count; ++i) {
            if (AdapterListModel.get(i).serial === wanted)
                return i
        }
        return -1
    }
    function sidebar() { return window.sidebar }
    function page() { return sidebar().pageLoader.item }
    function wizardPage(objectName) {
        var wizard = window.wizardLoader.item
        tryVerify(function () { return wizard.currentPage !== null && !wizard.animationRunning })
        compare(wizard.currentPage.objectName, objectName)
        return wizard.currentPage
    }
    function findDeviceMap(item) {
        if (item.maxPDForDevice !== undefined && item.layout !== undefined)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = findDeviceMap(item.children[i])
            if (found)
                return found
        }
        return null
    }
    function wizardName() { return window.wizardLoader.item ? fileName(window.wizardLoader.source) : "" }
    // The poller asks every few seconds; the test asks at once.
    function fetchEvents() { NotificationReceiver.fetchAllEvents() }

    function cleanupTestCase() {
        DiskFormatter.cancelAll()
        if (window)
            window.destroy()
    }

    function test_1_theEnclosureWithItsArrayAndDisks() {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: 1280, height: 800 })
        waitForRendering(window.contentItem)
        // The back end starts behind the window's first frame.
        tryVerify(function () { return window.screenLoader.item !== null }, deviceWait, "the back end starts")
        taskActivated.target = DiskFormatter
        formattingFailed.target = DiskFormatter
        eventLog.target = EventListModel
        window.update()
        waitForRendering(window.contentItem)
        compare(fileName(window.screenLoader.source), "ScreenIndex.qml")
        // The demo machine's other devices are listed beside it; this test needs only its own, which
        // may come with the next five-second poll when its preparation ends after the first.
        tryVerify(function () { return adapterIndex(serial) >= 0 }, 4 * deviceWait, "the two-bay enclosure is listed")
        var index = adapterIndex(serial)

        window.screenLoader.item.hamburgerButton.selectDevice(index)
        tryVerify(function () { return AdapterListModel.currentItem && AdapterListModel.currentItem.serial === serial })
        var adapter = AdapterListModel.currentItem
        compare(adapter.subDevice, EnumTypes.SubDevice_Kelvor_Alder)
        compare(adapter.alias, "Studio Mirror")
        tryCompare(PackageVDListModel, "count", 1, deviceWait, "its one array")
        tryCompare(PDListModel, "count", 2, deviceWait, "its two disks")
        PackageVDListModel.extendItem(0)
        compare(PackageVDListModel.currentItem.raid, EnumTypes.RAID_1)

        // The sidebar offers the array alone, no groups of arrays and disks.
        waitForRendering(window.contentItem)
        verify(sidebar().bivaneDevice)
        verify(findChild(sidebar(), "bivaneArrayButton").visible)
        compare(findChild(sidebar(), "bivaneArrayButton").caption, PackageVDListModel.get(0).name)
        verify(!findChild(sidebar(), "arraysGroup").visible)
        verify(!findChild(sidebar(), "overviewButton").visible)
        tryCompare(page(), "objectName", "pageOverview")
        compare(findChild(page(), "overviewTitle").text, "Array")
        var row = findChild(page(), "arrayRow0")
        verify(row)
        compare(findChild(row, "statusText").text, "OK")
        var modify = findChild(page(), "createArrayButton")
        compare(modify.caption, "Modify")
        tryCompare(findChild(findChild(sidebar(), "managementGroup"), "content"), "opacity", 1)
        snapshot("twobay-overview.png")

        // The array's page: its two disks, in the bays of the enclosure's picture.
        mouseDoubleClick(findChild(row, "nameLink"))
        tryCompare(page(), "objectName", "pageArray")
        var disks = page().tabs.getTab(0).item
        tryCompare(disks.diskRows, "count", 2)
        compare(findChild(disks, "diskCountText").text, "2 disks")
        var map = findDeviceMap(disks)
        verify(map, "the device map")
        compare(map.state, "Alder")
        tryCompare(page().tabs.getTab(0).item, "objectName", "pageArrayDisks")
        waitForRendering(window.contentItem)
        snapshot("twobay-array-disks.png")
        sidebar().openPageOverview()
        tryCompare(page(), "objectName", "pageOverview")
    }

    // Opens the overview's Modify, chooses the layout of the selector's row and goes on to the
    // confirmation page, which it returns.
    function walkToConfirmation(row, pictures) {
        mouseClick(findChild(page(), "createArrayButton"))
        compare(wizardName(), "ModifyArrayWizardBivane.qml")
        var choose = wizardPage("chooseRAIDPhaseBivane")
        // RAID 0, RAID 1 and JBOD are offered; the enclosure is in RAID 1.
        tryVerify(function () {
            var last = findChild(choose.selector, "raidButton2")
            return last !== null && last.y > 0
        })
        tryVerify(function () { return !window.wizardLoader.item.animationRunning })
        if (pictures) {
            waitForRendering(window.contentItem)
            snapshot("twobay-modify-choose.png")
        }
        mouseClick(findChild(choose.selector, "raidButton" + row))
        mouseClick(choose.rightButton)
        var naming = wizardPage("chooseNamePhaseBivane")
        mouseClick(naming.rightButton)
        var confirmation = wizardPage("confirmationPhaseBivane")
        if (pictures)
            snapshot("twobay-modify-confirmation.png")
        return confirmation
    }

    function test_2_aRAIDChangeFollowsTheRAIDButton() {
        compare(AdapterListModel.currentItem.serial, serial)

        // A change the enclosure does not take closes the wizard like any other; no request of
        // the enclosure follows it.
        var confirmation = walkToConfirmation(0, true)
        verify(twoBay.refuseNextRaidChange(serial))
        mouseClick(confirmation.rightButton)
        compare(wizardName(), "", "the wizard closes")
        compare(twoBay.acknowledgeStage(serial), 0, "nothing waits for the button")
        // A read of the RAID byte answered too late names no layout: the change is refused too.
        confirmation = walkToConfirmation(0, false)
        verify(twoBay.answerNextRaidReadLate(serial))
        mouseClick(confirmation.rightButton)
        compare(wizardName(), "", "the wizard closes")
        compare(twoBay.acknowledgeStage(serial), 0, "nothing waits for the button")
        fetchEvents()
        compare(wizardName(), "", "no confirmation wizard opens")
        mouseClick(walkToConfirmation(0, false).rightButton)

        // The enclosure waits for its button; its request opens the confirmation wizard.
        tryVerify(function () { return twoBay.acknowledgeStage(serial) === 1 }, deviceWait, "the enclosure asks")
        tryVerify(function () { fetchEvents(); return wizardName() === "ModifyRAIDRequest.qml" }, deviceWait,
                  "the request opens the confirmation wizard")
        var wizard = window.wizardLoader.item
        compare(wizard.modifyState, "confirmationWaiting")
        compare(wizard.acknowledgedRAID, EnumTypes.RAID_0)
        compare(wizard.previousRAID, EnumTypes.RAID_1)
        compare(wizard.adapterSerial, serial)
        var request = wizardPage("modifyRAIDRequestPage")
        compare(request.text, "Push the power button to confirm the modification to the array.")
        verify(request.pictureSource.indexOf("Alder_with_marked_power.png") >= 0)
        waitForRendering(window.contentItem)
        snapshot("twobay-push-to-confirm.png")

        // The press is this program's change: a formatting task waits for the new drive, which
        // the enclosure's model names, as it reports no unit serial for its array.
        verify(twoBay.pressRaidButton(serial))
        tryVerify(function () { fetchEvents(); return wizardName() !== "ModifyRAIDRequest.qml" }, deviceWait,
                  "the wizard follows the acknowledgement")
        tryCompare(taskActivated, "count", 1, deviceWait, "a formatting task waits")

        // The enclosure builds the array in RAID 0, then ends the acknowledgement; its new drive
        // comes blank and is formatted.
        verify(twoBay.letTimePass(11000))
        compare(twoBay.acknowledgeStage(serial), 0)
        compare(twoBay.raidByte(serial), 0)
        tryVerify(function () {
            fetchEvents()
            return PackageVDListModel.count === 1 && PackageVDListModel.extendItem(0)
                   && PackageVDListModel.currentItem.raid === EnumTypes.RAID_0
        }, deviceWait, "the array reads its new layout")
        tryCompare(DiskFormatter.activeTaskList, "length", 0, 2 * deviceWait, "the new drive is formatted")
        compare(window.popupLoader.item, null, "no failure to report")
        waitForRendering(window.contentItem)
        snapshot("twobay-raid0.png")
    }

    function selectDevice(wanted) {
        window.screenLoader.item.hamburgerButton.selectDevice(adapterIndex(wanted))
        tryVerify(function () { return AdapterListModel.currentItem && AdapterListModel.currentItem.serial === wanted })
    }
    function anotherDevice() {
        for (var i = 0; i < AdapterListModel.count; ++i) {
            if (AdapterListModel.get(i).serial !== serial)
                return AdapterListModel.get(i).serial
        }
        return ""
    }
    // Modify, the layout offered at `index`, the proposed name, and Modify again.
    function sendChange(index) {
        sidebar().openPageOverview()
        tryCompare(page(), "objectName", "pageOverview")
        mouseClick(findChild(page(), "createArrayButton"))
        var choose = wizardPage("chooseRAIDPhaseBivane")
        // Laid out once the last of the three layouts is below the first.
        tryVerify(function () {
            var last = findChild(choose.selector, "raidButton2")
            return last !== null && last.y > 0
        })
        mouseClick(findChild(choose.selector, "raidButton" + index))
        mouseClick(choose.rightButton)
        mouseClick(wizardPage("chooseNamePhaseBivane").rightButton)
        mouseClick(wizardPage("confirmationPhaseBivane").rightButton)
        tryVerify(function () { return twoBay.acknowledgeStage(serial) === 1 }, deviceWait, "the enclosure asks")
    }

    function test_3_sleepAndWakeShowTheIdlePage() {
        var adapter = AdapterListModel.currentItem
        compare(adapter.serial, serial)
        verify(adapter.supportLowPowerMode)
        window.screenLoader.item.hamburgerButton.sleep(adapter)
        compare(wizardName(), "SleepModeWarning.qml")
        var question = window.wizardLoader.item.currentPage
        tryVerify(function () { return !window.wizardLoader.item.animationRunning })
        mouseClick(question.leftButton)
        tryVerify(function () { return twoBay.powerMode(serial) === 1 }, deviceWait, "the enclosure sleeps")

        // Its report of low power turns the overview into the idle page.
        tryVerify(function () {
            fetchEvents()
            return page().objectName === "pageOverviewLowPower"
        }, deviceWait, "the idle page")
        verify(AdapterListModel.currentItem.lowPowerMode)
        verify(findChild(page(), "lowPowerDescription").text.indexOf("apply a short push to the power button") > 0)
        waitForRendering(window.contentItem)
        snapshot("twobay-idle.png")

        verify(twoBay.wake(serial))
        tryVerify(function () {
            fetchEvents()
            return page().objectName === "pageOverview"
        }, deviceWait, "awake again")
        verify(!AdapterListModel.currentItem.lowPowerMode)
    }

    // The confirmation wizard goes when the user looks at another device. Back on the enclosure,
    // the change's later events open nothing and format nothing: only the wizard that saw the
    // request follows a change to its formatting.
    function test_4_aChangeLeftWhileItWaitsIsNotFollowedFurther() {
        selectDevice(serial)
        compare(PackageVDListModel.currentItem.raid, EnumTypes.RAID_0)
        var tasksBefore = taskActivated.count
        sendChange(1) // RAID 1
        tryVerify(function () { fetchEvents(); return wizardName() === "ModifyRAIDRequest.qml" }, deviceWait,
                  "the request opens the confirmation wizard")
        var other = anotherDevice()
        verify(other !== "")
        selectDevice(other)
        tryVerify(function () { return wizardName() === "" }, deviceWait, "the wizard goes with the device")

        var erasedBefore = twoBay.erasures()
        verify(twoBay.pressRaidButton(serial))
        selectDevice(serial)
        verify(twoBay.letTimePass(11000))
        compare(twoBay.raidByte(serial), 1)
        tryVerify(function () {
            fetchEvents()
            return PackageVDListModel.count === 1 && PackageVDListModel.extendItem(0)
                   && PackageVDListModel.currentItem.raid === EnumTypes.RAID_1
        }, deviceWait, "the array reads its new layout")
        compare(wizardName(), "", "the acknowledgement opens nothing")
        compare(taskActivated.count, tasksBefore, "no formatting task")
        compare(twoBay.erasures(), erasedBefore, "nothing erased")
    }

    // The events seen since `from` (a length of seenEvents) of this class and code.
    function seenSince(from, evtClass, code) {
        return seenEvents.slice(from).filter(function (event) {
            return event.evtClass === evtClass && event.code === code
        })
    }

    // The user leaves the two-bay while its change waits for the button and comes back once the
    // change has ended: nothing waits for its new volume, nothing is erased and nothing is told.
    function test_6_aChangeThatEndedWhileTheUserWasElsewhereFormatsNothing() {
        selectDevice(serial)
        compare(PackageVDListModel.currentItem.raid, EnumTypes.RAID_1)
        var erasedBefore = twoBay.erasures()
        var tasksBefore = taskActivated.count
        var failedBefore = formattingFailed.count
        sendChange(0) // RAID 0
        tryVerify(function () { fetchEvents(); return wizardName() === "ModifyRAIDRequest.qml" }, deviceWait,
                  "the request opens the confirmation wizard")
        selectDevice(anotherDevice())
        tryVerify(function () { return wizardName() === "" }, deviceWait, "the wizard goes with the device")

        verify(twoBay.pressRaidButton(serial))
        verify(twoBay.letTimePass(11000))
        compare(twoBay.acknowledgeStage(serial), 0, "the change has ended")
        compare(twoBay.raidByte(serial), 0)

        selectDevice(serial)
        tryVerify(function () {
            fetchEvents()
            return PackageVDListModel.count === 1 && PackageVDListModel.extendItem(0)
                   && PackageVDListModel.currentItem.raid === EnumTypes.RAID_0
        }, deviceWait, "the array reads its new layout")
        compare(taskActivated.count, tasksBefore, "nothing waits for it")
        compare(formattingFailed.count, failedBefore, "nothing told")
        compare(twoBay.erasures(), erasedBefore, "nothing erased")
    }

    // A change of this program's whose acknowledgement gives no new drive to wait for has nothing
    // to format: the window shows no formatting and no notice, neither then nor when it ends. (The
    // enclosure's events are given to the main screen as the event list hands them on.)
    function test_7_aChangeWithNoNewDriveToFormatShowsNothing() {
        selectDevice(serial)
        var screen = window.screenLoader.item
        var tasksBefore = taskActivated.count
        var failedBefore = formattingFailed.count
        var step = function (code, params) {
            return { evtClass: EnumTypes.EvtClass_MISC, code: code, deviceID: EnumTypes.RAID_0, params: params,
                     adapterSN: serial }
        }
        screen.raidChangeEvent(step(EventTypes.Misc_MODIFY_ALDER_RAID_ACKNOWLEDGE_REQUEST, [1, 1, 0, 1, 0]))
        compare(wizardName(), "ModifyRAIDRequest.qml")
        window.wizardLoader.item.handleEvent(step(EventTypes.Misc_MODIFY_ALDER_RAID_ACKNOWLEDGE_ACKNOWLEDGED,
                                                  [1, 1, 0, 1, 0]))
        tryVerify(function () { return wizardName() === "" }, deviceWait, "the confirmation wizard closes")
        screen.raidChangeEvent(step(EventTypes.Misc_MODIFY_ALDER_RAID_ACKNOWLEDGE_FINISHED, [1, 1, 0]))
        compare(taskActivated.count, tasksBefore, "no task waits for no drive")
        compare(DiskFormatter.activeTaskList.length, 0)
        compare(formattingFailed.count, failedBefore, "no notice")
        compare(window.popupLoader.item, null)
        compare(window.topPopupLoader.item, null, "no formatting popup")
        waitForRendering(window.contentItem)
        snapshot("twobay-no-drive-to-format.png")
    }

    // The user sends a change and the enclosure is unplugged while it waits for its button: the
    // change ends with the device. Back on the computer, a change another program asks of the
    // enclosure is that program's, and nothing here formats its new volume.
    function test_8_aChangeSentHereEndsWithItsDevice() {
        selectDevice(serial)
        compare(PackageVDListModel.currentItem.raid, EnumTypes.RAID_0)
        sendChange(1) // RAID 1
        verify(twoBay.unplug(serial))
        tryVerify(function () { fetchEvents(); return adapterIndex(serial) < 0 }, deviceWait, "the enclosure goes")

        verify(twoBay.plugAgain())
        tryVerify(function () { fetchEvents(); return adapterIndex(serial) >= 0 }, 4 * deviceWait, "the enclosure is back")
        selectDevice(serial)
        tryVerify(function () {
            return PackageVDListModel.count === 1 && PackageVDListModel.extendItem(0)
                   && PackageVDListModel.currentItem.raid === EnumTypes.RAID_1
        }, deviceWait, "its array as it came")
        var tasksBefore = taskActivated.count
        var failedBefore = formattingFailed.count
        var erasedBefore = twoBay.erasures()
        verify(twoBay.changeFromAnotherProgram(serial, 0))
        tryVerify(function () { fetchEvents(); return wizardName() === "ModifyRAIDRequest.qml" }, deviceWait,
                  "the request opens the confirmation wizard")
        verify(twoBay.pressRaidButton(serial))
        tryVerify(function () {
            fetchEvents()
            return wizardName() === "ModifyRAIDRequest.qml" && window.wizardLoader.item.modifyState === "confirmed"
        }, deviceWait, "acknowledged, the wizard waits for the change's end")
        verify(twoBay.letTimePass(11000))
        compare(twoBay.raidByte(serial), 0)
        tryVerify(function () { fetchEvents(); return wizardName() === "" }, deviceWait, "the change ends")
        tryVerify(function () {
            fetchEvents()
            return PackageVDListModel.count === 1 && PackageVDListModel.extendItem(0)
                   && PackageVDListModel.currentItem.raid === EnumTypes.RAID_0
        }, deviceWait, "the array reads its new layout")
        compare(taskActivated.count, tasksBefore, "another program's change is not formatted here")
        compare(twoBay.erasures(), erasedBefore, "nothing erased")
        compare(formattingFailed.count, failedBefore, "nor told as not formatted")
    }

    // The enclosure names its new layout minutes after it reports the change done, its RAID byte
    // saying meanwhile that it initialises. Nothing waits for the layout: the change's end is told
    // at once, and its new drive is formatted then.
    function test_9_aChangeWhoseLayoutTheEnclosureNamesLateEndsAtOnce() {
        // The enclosure plugged in again came with the offer to go to it.
        while (window.popupLoader.item) {
            window.popupLoader.closePopup()
            wait(0)
        }
        selectDevice(serial)
        compare(PackageVDListModel.currentItem.raid, EnumTypes.RAID_0)
        verify(twoBay.showLayoutAfterDone(serial, 200000))
        var tasksBefore = taskActivated.count
        var eventsBefore = seenEvents.length
        sendChange(1) // RAID 1
        tryVerify(function () { fetchEvents(); return wizardName() === "ModifyRAIDRequest.qml" }, deviceWait,
                  "the request opens the confirmation wizard")
        verify(twoBay.pressRaidButton(serial))
        tryVerify(function () { fetchEvents(); return taskActivated.count === tasksBefore + 1 }, deviceWait,
                  "a formatting task waits")

        verify(twoBay.letTimePass(11000))
        compare(twoBay.acknowledgeStage(serial), 0)
        compare(twoBay.raidByte(serial), 0xE5)
        tryVerify(function () { fetchEvents(); return seenSince(eventsBefore, EnumTypes.EvtClass_MISC, EventTypes.Misc_MODIFY_ALDER_RAID_ACKNOWLEDGE_FINISHED).length === 1 }, deviceWait,
                  "the change is announced as finished")
        tryCompare(DiskFormatter.activeTaskList, "length", 0, 2 * deviceWait, "the new drive is formatted")
        compare(window.popupLoader.item, null, "no failure to report")
        waitForRendering(window.contentItem)
        snapshot("twobay-layout-named-late.png")
        verify(twoBay.showLayoutAfterDone(serial, 0))
    }
}

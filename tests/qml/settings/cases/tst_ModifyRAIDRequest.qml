import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10

// The RAID-change wizard over a scripted stream of two-bay events: its state table, what it asks
// of the disk formatter, and when it closes.
Item {
    id: root
    width: 900
    height: 700

    Loader { id: wizardLoader; anchors.fill: parent }

    // The main window's map of formatting tasks to devices.
    property var recorded: []
    function recordFormatTask(taskId, adapterSerial) {
        recorded.push([taskId, adapterSerial, DiskFormatter.activated.length])
    }

    Component {
        id: adapterComponent
        QtObject {
            property int subDevice: EnumTypes.SubDevice_Kelvor_Birch
            property string serial: "TB-0001"
            // The family's USB vendor and product, as it reports them.
            property int vendor: 0x1D7A
            property int subVendor: 0x10CB
        }
    }
    Component {
        id: arrayComponent
        QtObject {
            property string serial: ""
            function usbBridgeSerial() { return serial }
        }
    }
    Component {
        id: eventComponent
        EventItem {}
    }

    TestCase {
        name: "ModifyRAIDRequest"
        when: windowShown

        readonly property string url: "qrc:///qml/Wizards/ModifyRAIDRequest/ModifyRAIDRequest.qml"
        // Per model: request, acknowledged, cancel, timeout, finished.
        readonly property var codes: ({
            alder: [256, 257, 258, 259, 260],
            hazel: [261, 262, 263, 264, 265],
            birch: [512, 513, 514, 515, 516],
            juniper: [517, 518, 519, 520, 521],
            cedar: [522, 523, 524, 525, 526]
        })
        function column(step) {
            return ["alder", "hazel", "birch", "juniper", "cedar"].map(function (m) { return codes[m][step] })
        }

        function init() {
            App.clear()
            DiskFormatter.clear()
            NotificationReceiver.clear()
            LogUI.clear()
            AdapterListModel.currentItem = null
            PackageVDListModel.currentItem = arrayComponent.createObject(root, { serial: "0000UNIT4711" })
            root.recorded = []
        }
        function cleanup() {
            wizardLoader.sourceComponent = undefined
            AdapterListModel.currentItem = null
        }

        function selectAdapter(subDevice, serial) {
            var adapter = adapterComponent.createObject(root, { subDevice: subDevice, serial: serial || "TB-0001" })
            AdapterListModel.currentItem = adapter
            return adapter
        }
        function makeEvent(code, deviceID, params, evtClass, serial) {
            return eventComponent.createObject(root, {
                evtClass: evtClass === undefined ? EnumTypes.EvtClass_MISC : evtClass,
                code: code, deviceID: deviceID, params: params || [], adapterSN: serial || "TB-0001" })
        }
        // Opens the wizard the way the main screen does for a request or time-out event.
        function open(code, deviceID, params, adapterSerial) {
            var p = params || []
            wizardLoader.setSource(url, {
                adapterSerial: adapterSerial || "",
                inputEventCode: code,
                acknowledgedRAID: deviceID === undefined ? EnumTypes.RAID_Undefined : deviceID,
                driveQuantity: p.length > 2 ? p[2] : 0,
                previousRAID: p.length > 0 ? p[0] : EnumTypes.RAID_Undefined,
                twlContextUsage: p.length > 3 ? p[3] === 1 : false,
                adapterSoftRebootPossible: p.length > 4 ? p[4] === 1 : false,
                modifyRequestCodes: column(0), modifyAcknowledgedCodes: column(1), modifyCancelCodes: column(2),
                modifyErrorCodes: column(3), modifyFinishedCodes: column(4) })
            var wizard = wizardLoader.item
            verify(wizard !== null)
            return wizard
        }
        function deliver(code, deviceID, params, evtClass, serial) {
            EventListModel.deliver(makeEvent(code, deviceID, params, evtClass, serial))
        }
        function closed() {
            return wizardLoader.item === null
        }

        function test_aRequestWaitsAndCancelSendsOneRequestAndOneFetch() {
            selectAdapter(EnumTypes.SubDevice_Kelvor_Alder)
            var wizard = open(codes.alder[0])
            var page = wizard.currentPage
            compare(wizard.modifyState, "confirmationWaiting")
            compare(wizard.title, "Push to confirm")
            compare(page.text, "Push the power button to confirm the modification to the array.")
            compare(page.pictureSource, "qrc:///resources/images/Alder_with_marked_power.png")
            compare(page.rightButton.caption, "Cancel")
            verify(page.rightButton.visible)
            verify(wizard.closeButtonVisible)
            compare(findChild(page, "devicePicture").status, Image.Ready)

            mouseClick(page.rightButton)
            compare(App.sentCommands, ["CancelRAIDRequest"])
            compare(NotificationReceiver.fetches, 1)
            tryVerify(closed)
            compare(DiskFormatter.waitCalls.length, 0)
        }

        function test_closeImageCancelsButAClickOutsideDoesNot() {
            selectAdapter(EnumTypes.SubDevice_Kelvor_Birch)
            var wizard = open(codes.birch[0])
            wizard.handleClose(false)
            verify(!closed())
            compare(App.sentCommands, [])
            wizard.handleClose(true)
            compare(App.sentCommands, ["CancelRAIDRequest"])
            compare(NotificationReceiver.fetches, 1)
            tryVerify(closed)
        }

        function test_instructionAndPictureByModel_data() {
            return [
                { tag: "Hazel pinhole", subDevice: EnumTypes.SubDevice_Kelvor_Hazel,
                  text: "Use the end of a small pointed object to push the RAID confirmation button.",
                  marked: "reset_hazel.png", plain: "reset_hazel_accepted.png" },
                { tag: "Juniper pinhole", subDevice: EnumTypes.SubDevice_Kelvor_Juniper,
                  text: "Use the end of a small pointed object to push the RAID confirmation button.",
                  marked: "reset_juniper.svg", plain: "reset_juniper_accepted.svg" },
                { tag: "Birch power", subDevice: EnumTypes.SubDevice_Kelvor_Birch,
                  text: "Push the power button to confirm the modification to the array.",
                  marked: "Birch_with_marked_power.png", plain: "Birch_back_side.png" },
                { tag: "dock power", subDevice: EnumTypes.SubDevice_Kelvor_CedarDCv2PID0x1101,
                  text: "Push the power button to confirm the modification to the array.",
                  marked: "Bivane_Dock_Cedar_with_marked_power.png", plain: "Bivane_Dock_Cedar.png" }
            ]
        }
        function test_instructionAndPictureByModel(data) {
            selectAdapter(data.subDevice)
            var wizard = open(codes.cedar[0])
            var page = wizard.currentPage
            compare(page.text, data.text)
            compare(page.pictureSource, "qrc:///resources/images/" + data.marked)
            tryCompare(findChild(page, "devicePicture"), "status", Image.Ready)
            // A device-side cancel shows the plain picture and "OK".
            deliver(codes.cedar[2], 1, [1, 2, 2, 1])
            compare(wizard.modifyState, "confirmationCancel")
            compare(page.text, "")
            compare(page.pictureSource, "qrc:///resources/images/" + data.plain)
            tryCompare(findChild(page, "devicePicture"), "status", Image.Ready)
            compare(page.rightButton.caption, "OK")
            compare(DiskFormatter.cancelAllCalls, 1)
        }

        function test_unknownOrMissingDeviceShowsNothingAndSaysWhy() {
            selectAdapter(EnumTypes.SubDevice_Kelvor_Octvane)
            var wizard = open(codes.alder[0])
            compare(wizard.currentPage.text, "")
            compare(wizard.currentPage.pictureSource, "")
            verify(LogUI.errors.indexOf("Current adapter item's subdevice is unsupported!") >= 0)
            AdapterListModel.currentItem = null
            compare(wizard.currentPage.text, "")
            verify(LogUI.errors.indexOf("Current adapter item is undefined!") >= 0)
        }

        // Acknowledgements after a request: the formatting task asked for, and whether it stays.
        function test_acknowledged_data() {
            return [
                { tag: "Birch, asked by us: one task for two drives, closes",
                  subDevice: EnumTypes.SubDevice_Kelvor_Birch, model: "birch", deviceID: 0, params: [1, 2, 2, 1],
                  wait: [[2, true, false, false]], open: false },
                { tag: "Birch, asked by another program: no task, stays confirmed",
                  subDevice: EnumTypes.SubDevice_Kelvor_Birch, model: "birch", deviceID: 0, params: [1, 2, 2, 0],
                  wait: [], open: true },
                { tag: "Birch with three parameters: not ours, no task",
                  subDevice: EnumTypes.SubDevice_Kelvor_Birch, model: "birch", deviceID: 0, params: [1, 2, 2],
                  wait: [], open: true },
                { tag: "Alder JBOD to JBOD formats nothing and waits",
                  subDevice: EnumTypes.SubDevice_Kelvor_Alder, model: "alder", deviceID: EnumTypes.RAID_JBOD,
                  params: [EnumTypes.RAID_JBOD, 2, 2, 1, 1], wait: [], open: true },
                { tag: "Alder JBOD to RAID 1 restarting by itself starts formatting itself",
                  subDevice: EnumTypes.SubDevice_Kelvor_Alder, model: "alder", deviceID: 1,
                  params: [EnumTypes.RAID_JBOD, 2, 1, 1, 1], wait: [[1, true, true, false]], open: false },
                { tag: "CedarDCv2 ignores drive removal and stays open",
                  subDevice: EnumTypes.SubDevice_Kelvor_CedarDCv2, model: "cedar", deviceID: 1, params: [0, 2, 1, 1],
                  wait: [[1, true, false, true]], open: true },
                { tag: "unknown new level: no task, closes",
                  subDevice: EnumTypes.SubDevice_Kelvor_Hazel, model: "hazel", deviceID: EnumTypes.RAID_Undefined,
                  params: [0, 2, 1, 1], wait: [], open: false }
            ]
        }
        function test_acknowledged(data) {
            selectAdapter(data.subDevice)
            var wizard = open(codes[data.model][0])
            deliver(codes[data.model][1], data.deviceID, data.params)
            compare(DiskFormatter.waitCalls, data.wait)
            compare(DiskFormatter.activated.length, data.wait.length)
            if (data.open) {
                verify(!closed())
                compare(wizard.modifyState, "confirmed")
                compare(wizard.title, "Modifying the array")
                compare(wizard.currentPage.text, "Please wait")
                verify(findChild(wizard.currentPage, "busyIndicator").visible)
                verify(!wizard.currentPage.rightButton.visible)
                verify(!wizard.closeButtonVisible)
                // Nothing can be cancelled any more.
                wizard.cancelRAIDRequest()
                compare(App.sentCommands, [])
            } else {
                tryVerify(closed)
            }
            if (data.wait.length > 0) {
                // Recorded with the device that asked, before the task was activated.
                compare(root.recorded, [[DiskFormatter.activated[0], "TB-0001", 0]])
            } else {
                compare(root.recorded, [])
            }
        }

        // A device that gives no new drive for a change this program asked for gets no task
        // waiting for none (it would never end, and the formatting popup with it).
        function test_anAcknowledgedChangeWithNoNewDriveMakesNoTask() {
            selectAdapter(EnumTypes.SubDevice_Kelvor_Birch)
            open(codes.birch[0])
            deliver(codes.birch[1], 0, [1, 1, 0, 1])
            compare(DiskFormatter.waitCalls, [])
            compare(DiskFormatter.activated.length, 0)
            tryVerify(closed)
        }

        // The re-created drives are known by the enclosure's vendor and product and the unit serial
        // the device's array reported; the array may be gone once the device acknowledges, so it
        // is read when the wizard opens. Another device's ids are never taken for the asker's.
        function test_theFormatterGetsTheUnitSerialOfTheDevicesArray_data() {
            return [
                { tag: "read at opening, the array gone by the acknowledgement", arrayAtOpen: "0000UNIT4711",
                  arrayAtAck: null, opener: "", drives: [0x1D7A, 0x10CB, ["0000UNIT4711"]] },
                { tag: "listed only by the acknowledgement", arrayAtOpen: null, arrayAtAck: "0000UNIT4711",
                  opener: "", drives: [0x1D7A, 0x10CB, ["0000UNIT4711"]] },
                { tag: "never listed: known by the model", arrayAtOpen: null, arrayAtAck: null,
                  opener: "", drives: [0x1D7A, 0x10CB, []] },
                { tag: "the selected device is not the one that asked", arrayAtOpen: "0000UNIT4711",
                  arrayAtAck: "0000UNIT4711", opener: "TB-0002", drives: [0, 0, []] }
            ]
        }
        function test_theFormatterGetsTheUnitSerialOfTheDevicesArray(data) {
            function array(serial) {
                return serial === null ? null : arrayComponent.createObject(root, { serial: serial })
            }
            selectAdapter(EnumTypes.SubDevice_Kelvor_Birch)
            PackageVDListModel.currentItem = array(data.arrayAtOpen)
            open(codes.birch[0], undefined, undefined, data.opener)
            PackageVDListModel.currentItem = array(data.arrayAtAck)
            deliver(codes.birch[1], 0, [1, 2, 2, 1], EnumTypes.EvtClass_MISC, data.opener || "TB-0001")
            compare(DiskFormatter.waitCalls.length, 1)
            compare(DiskFormatter.arrayDrives, [data.drives],
                    "the enclosure's drives, handed over before the task is made")
        }

        function test_runningFormatTasksCloseTheWizardWithoutANewOne() {
            selectAdapter(EnumTypes.SubDevice_Kelvor_Birch)
            DiskFormatter.waitFor(1, true, true, false)
            open(codes.birch[0])
            deliver(codes.birch[1], 0, [1, 2, 2, 1])
            tryVerify(closed)
            compare(DiskFormatter.waitCalls.length, 1)
        }

        function test_timeoutCancelsFormattingAndOffersOK() {
            selectAdapter(EnumTypes.SubDevice_Kelvor_Birch)
            var wizard = open(codes.birch[0])
            deliver(codes.birch[3], 0, [1, 2, 2, 1])
            compare(wizard.modifyState, "confirmationError")
            compare(wizard.currentPage.text, "The request has been canceled due to a timeout.")
            compare(wizard.currentPage.rightButton.caption, "OK")
            compare(DiskFormatter.cancelAllCalls, 1)
            mouseClick(wizard.currentPage.rightButton)
            compare(App.sentCommands, [])
            tryVerify(closed)
        }

        function test_openedByATimeout() {
            selectAdapter(EnumTypes.SubDevice_Kelvor_Juniper)
            var wizard = open(codes.juniper[3], 1, [0, 2])
            compare(wizard.modifyState, "confirmationError")
            compare(wizard.currentPage.text, "The request has been canceled due to a timeout.")
            compare(DiskFormatter.cancelAllCalls, 1)
        }

        function test_eventsThatChangeNothing_data() {
            return [
                { tag: "misc code of none of the lists", code: 300, evtClass: EnumTypes.EvtClass_MISC, serial: "TB-0001" },
                { tag: "acknowledgement of another device", code: 513, evtClass: EnumTypes.EvtClass_MISC, serial: "TB-0002" },
                { tag: "array changed on another device", code: EventTypes.VD_MODIFY, evtClass: EnumTypes.EvtClass_VD, serial: "TB-0002" },
                { tag: "wizard code in another class", code: 513, evtClass: EnumTypes.EvtClass_VD, serial: "TB-0001" }
            ]
        }
        function test_eventsThatChangeNothing(data) {
            selectAdapter(EnumTypes.SubDevice_Kelvor_Birch)
            var wizard = open(codes.birch[0])
            deliver(data.code, 0, [1, 2, 2, 1], data.evtClass, data.serial)
            verify(!closed())
            compare(wizard.modifyState, "confirmationWaiting")
            compare(wizard.driveQuantity, 0)
            compare(DiskFormatter.waitCalls.length, 0)
            // The next relevant event of the device still moves it on.
            deliver(codes.birch[1], 0, [1, 2, 2, 1])
            tryVerify(closed)
            compare(DiskFormatter.waitCalls.length, 1)
        }

        function test_arrayChangedClosesExceptOnTheSecondGenerationDock_data() {
            return [
                { tag: "Birch", subDevice: EnumTypes.SubDevice_Kelvor_Birch, closes: true },
                { tag: "Cedar", subDevice: EnumTypes.SubDevice_Kelvor_Cedar, closes: true },
                { tag: "CedarDCv2", subDevice: EnumTypes.SubDevice_Kelvor_CedarDCv2, closes: false },
                { tag: "CedarDCv2 PID 0x1101", subDevice: EnumTypes.SubDevice_Kelvor_CedarDCv2PID0x1101, closes: false }
            ]
        }
        function test_arrayChangedClosesExceptOnTheSecondGenerationDock(data) {
            selectAdapter(data.subDevice)
            open(codes.cedar[0])
            deliver(EventTypes.VD_MODIFY, 0, [], EnumTypes.EvtClass_VD)
            if (data.closes) {
                tryVerify(closed)
            } else {
                verify(!closed())
                // The dock's wizard ends with the finished event.
                deliver(codes.cedar[4], 1, [0, 2, 1, 1])
                tryVerify(closed)
            }
        }

        function test_selectingAnotherDeviceCloses() {
            selectAdapter(EnumTypes.SubDevice_Kelvor_Birch)
            open(codes.birch[0])
            AdapterListModel.selectAnother()
            tryVerify(closed)
        }
    }
}

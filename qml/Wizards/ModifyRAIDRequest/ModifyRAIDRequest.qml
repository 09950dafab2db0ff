import QtQuick 2.15
import KelvorQml 2.10
import ".."

// Follows a RAID change that a two-bay device asks the user to confirm on the device itself: the
// state is decided by the last relevant event's code alone. Once the device has acknowledged a
// change this program asked for, a formatting task waits for the re-created drives.
Wizard {
    id: wizard
    objectName: "modifyRAIDRequestWizard"

    property int previousRAID: EnumTypes.RAID_Undefined
    property int acknowledgedRAID: EnumTypes.RAID_Undefined
    property int inputEventCode: EventTypes.Misc_Undefined
    property int driveQuantity: -1
    property bool twlContextUsage: true
    property bool adapterSoftRebootPossible: false
    property var modifyRequestCodes: []
    property var modifyAcknowledgedCodes: []
    property var modifyErrorCodes: []
    property var modifyCancelCodes: []
    property var modifyFinishedCodes: []

    // The device the request came from; events of other devices are not ours. The opener may set
    // it from the event, otherwise it is the device selected when the wizard opens. It is kept,
    // not followed, because a two-bay device may reappear while it restarts.
    property string adapterSerial: ""
    // The drives the enclosure re-creates, as the device that asked showed them while it was
    // selected: its USB vendor and product (the family reports the vendor as the adapter's vendor
    // and the product as the sub-vendor), and the serial its USB bridge gives them, as its array
    // reported it. Without the vendor and product nothing is formatted; without the serial the
    // drives are known by the model alone.
    property int driveVendor: 0
    property int driveProduct: 0
    property string unitSerial: ""

    readonly property var currentAdapter: AdapterListModel.currentItem
    readonly property bool isCedarDCv2: currentAdapter !== null && currentAdapter !== undefined
                                        && (currentAdapter.subDevice === EnumTypes.SubDevice_Kelvor_CedarDCv2
                                            || currentAdapter.subDevice === EnumTypes.SubDevice_Kelvor_CedarDCv2PID0x1101)

    readonly property bool isConfirmationWaiting: codeIn(modifyRequestCodes, "modifyRequestCodes")
    readonly property bool isConfirmed: codeIn(modifyAcknowledgedCodes, "modifyAcknowledgedCodes")
    readonly property bool isConfirmationError: codeIn(modifyErrorCodes, "modifyErrorCodes")
    readonly property bool isConfirmationCancel: codeIn(modifyCancelCodes, "modifyCancelCodes")
    readonly property bool isConfirmationFinished: codeIn(modifyFinishedCodes, "modifyFinishedCodes")

    readonly property string modifyState: isConfirmationWaiting ? "confirmationWaiting"
                                        : isConfirmed ? "confirmed"
                                        : isConfirmationError ? "confirmationError"
                                        : isConfirmationCancel ? "confirmationCancel"
                                        : isConfirmationFinished ? "confirmationFinished"
                                        : "unsupported"

    title: modifyState === "confirmationWaiting" ? qsTr("Push to confirm")
         : modifyState === "unsupported" ? "" : qsTr("Modifying the array")
    initPage: "qrc:///qml/Wizards/ModifyRAIDRequest/ModifyRAIDRequestPage.qml"
    progress: 1
    closeButtonVisible: modifyState !== "confirmed"
    // A click outside does not close it; the close image cancels first.
    useCustomCloseEventHandler: true
    onCloseClicked: {
        cancelRAIDRequest()
        closeWizard()
    }

    function codeIn(list, name) {
        if (list === undefined || list === null) {
            console.assert(false, "Typeof " + name + " is undefined!")
            return false
        }
        for (var i = 0; i < list.length; ++i) {
            if (list[i] === inputEventCode)
                return true
        }
        return false
    }
    function isWizardCode(code) {
        var lists = [modifyRequestCodes, modifyAcknowledgedCodes, modifyErrorCodes, modifyCancelCodes,
                     modifyFinishedCodes]
        for (var l = 0; l < lists.length; ++l) {
            for (var i = 0; lists[l] && i < lists[l].length; ++i) {
                if (lists[l][i] === code)
                    return true
            }
        }
        return false
    }
    function param(item, index, fallback) {
        return item.params && item.params.length > index ? item.params[index] : fallback
    }
    function isFromOurDevice(item) {
        return adapterSerial === "" || item.adapterSN === undefined || item.adapterSN === ""
               || item.adapterSN === adapterSerial
    }

    function cancelRAIDRequest() {
        if (modifyState !== "confirmationWaiting")
            return
        App.execCommand(cancelCommand)
        NotificationReceiver.fetchAllEvents()
    }

    function handleEvent(item) {
        if (!item || !isFromOurDevice(item))
            return
        if (item.evtClass === EnumTypes.EvtClass_MISC && isWizardCode(item.code)) {
            acknowledgedRAID = item.deviceID
            previousRAID = param(item, 0, EnumTypes.RAID_Undefined)
            driveQuantity = param(item, 2, 0)
            twlContextUsage = param(item, 3, 0) === 1
            adapterSoftRebootPossible = param(item, 4, 0) === 1
            inputEventCode = item.code
            return
        }
        if (!isCedarDCv2 && item.evtClass === EnumTypes.EvtClass_VD && item.code === EventTypes.VD_MODIFY)
            closeWizard()
    }

    function enterState(name) {
        LogUI.info("Modify RAID: current state: " + name)
        switch (name) {
        case "confirmed":
            confirm()
            break
        case "confirmationError":
        case "confirmationCancel":
            DiskFormatter.cancelAll()
            break
        case "confirmationFinished":
            closeWizard()
            break
        default:
            break
        }
    }

    function rememberArrayDrives() {
        if (!currentAdapter || currentAdapter.serial !== adapterSerial)
            return
        // Hexadecimal texts ("0x1d7a").
        driveVendor = Number(currentAdapter.vendor) || 0
        driveProduct = Number(currentAdapter.subVendor) || 0
        var array = PackageVDListModel.currentItem
        var serial = array && typeof array.usbBridgeSerial === "function" ? array.usbBridgeSerial() : ""
        if (serial)
            unitSerial = serial
    }

    function confirm() {
        if (DiskFormatter.activeTaskList.length > 0) {
            // Those tasks format the drives.
            closeWizard()
            return
        }
        var alder = currentAdapter && currentAdapter.subDevice === EnumTypes.SubDevice_Kelvor_Alder
        if (alder && previousRAID === EnumTypes.RAID_JBOD && acknowledgedRAID === EnumTypes.RAID_JBOD)
            return // nothing is re-created; wait for the finished event
        if (!twlContextUsage)
            return // only a change this program asked for leads to formatting
        // No task for no new drive: one made for none would never end, and the formatting popup
        // with it.
        if (acknowledgedRAID !== EnumTypes.RAID_Undefined && driveQuantity > 0) {
            rememberArrayDrives()
            // Without a unit serial the task knows the new drives by the enclosure's model alone: it
            // takes blank drives only, and none when more of the model come than it waits for.
            DiskFormatter.setFutureArrayDrives(driveVendor, driveProduct, unitSerial !== "" ? [unitSerial] : [])
            var taskId = DiskFormatter.waitFor(driveQuantity, true, adapterSoftRebootPossible, isCedarDCv2)
            // The main window keeps the map the FINISHED event is checked against; record before
            // activating, so the task is never taken for the device selected at that moment.
            if (typeof recordFormatTask === "function")
                recordFormatTask(taskId, adapterSerial)
            DiskFormatter.activate(taskId)
        }
        if (!isCedarDCv2)
            closeWizard()
    }

    // Reactions start once the opener's properties are all set.
    property bool reacting: false
    onModifyStateChanged: if (reacting) enterState(modifyState)

    CancelRAIDRequest {
        id: cancelCommand
    }
    Connections {
        target: EventListModel
        function onNewEventFound(arg) { wizard.handleEvent(arg) }
    }
    Connections {
        target: AdapterListModel
        function onNewAdapterSelected() { wizard.closeWizard() }
    }

    Component.onCompleted: {
        if (adapterSerial === "" && currentAdapter)
            adapterSerial = currentAdapter.serial
        rememberArrayDrives()
        reacting = true
        enterState(modifyState)
    }
}

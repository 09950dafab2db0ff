import QtQuick 2.15
import KelvorQml 2.10
import "../"
import "../RAIDChoice.js" as RAIDChoice

// Builds one array from the enclosure's free disks, by the quick path (every free disk, default
// settings) or the custom path, filling one create command step by step.
Wizard {
    id: wizard
    objectName: "createArrayWizard"

    readonly property var proxy: App.createArrayWizardProxy
    readonly property var currentAdapter: AdapterListModel.currentItem

    property CreatePackageVD createArrayCommand: CreatePackageVD {
        sortAssignedDrives: wizard.isItSequoiaDevice
        onSuccess: {
            if (!NotificationReceiver.fetchAllEvents())
                App.fetchAll()
        }
        // A format task armed for this array must not outlive a refused create: it would erase
        // the next blank drive that appears.
        onError: wizard.cancelFormatTask()
    }

    property var selectedDisks: []
    property int raidTypeIdx: -1
    property int stripeSizeIdx: -1
    property int initTypeIdx: -1
    property int pdCacheIdx: 1
    property real availableSize: 0
    property real mirrorSize: 0
    property real paritySize: 0
    property string raidText: ""
    property string stripeSizeText: ""
    property string initText: ""
    property string spareDiskText: ""
    readonly property string pdCacheText: proxy && pdCacheIdx >= 0 && pdCacheIdx < proxy.supportPDCache.length
                                          ? proxy.supportPDCache[pdCacheIdx] : ""
    property bool autoFormatEnabled: true
    readonly property bool autoFormatFeature: autoFormatPossible(createArrayCommand.initType,
                                                                 currentAdapter ? currentAdapter.adapterLinkType
                                                                                : EnumTypes.AdapterLink_Undefined,
                                                                 selectedDisks)
    readonly property bool isItSequoiaDevice: currentAdapter !== null && currentAdapter !== undefined
                                              && currentAdapter.subDevice === EnumTypes.SubDevice_Kelvor_Dodvane
    // The id of the format task armed by the summary page, until the create command has run.
    property string formatTaskId: ""

    readonly property alias availableDisksModel: availableDisksModel
    readonly property alias raidModesModel: raidModesModel
    readonly property alias stripeSizesModel: stripeSizesModel
    readonly property alias initTypesModel: initTypesModel
    readonly property alias spareDisksModel: spareDisksModel

    title: qsTr("RAID setup")
    animatedResizing: true
    useCustomCloseEventHandler: true
    initPage: Qt.resolvedUrl("QuickCustomPhase.qml")
    onCloseClicked: closeWizard()

    ListModel {
        id: availableDisksModel
        property bool populating: false
        onDataChanged: if (!populating) wizard.disksSelectionChanged()
    }
    ListModel { id: raidModesModel }
    ListModel { id: stripeSizesModel }
    ListModel { id: initTypesModel }
    ListModel {
        id: spareDisksModel
        property int lastIndex: 0
    }

    onStripeSizeIdxChanged: {
        createArrayCommand.stripeSize = proxy.findStripeSizeById(stripeSizeIdx)
        console.log("stripe size: " + createArrayCommand.stripeSize)
    }
    onPdCacheIdxChanged: {
        createArrayCommand.pdCache = proxy.findPDCacheById(pdCacheIdx)
        console.log("disk cache: " + createArrayCommand.pdCache)
    }
    onInitTypeIdxChanged: {
        createArrayCommand.initType = proxy.findInitById(initTypeIdx)
        console.log("initialization: " + createArrayCommand.initType)
    }
    onRaidTypeIdxChanged: {
        createArrayCommand.raid = proxy.findRAIDById(raidTypeIdx)
        console.log("RAID: " + createArrayCommand.raid)
    }

    Component.onCompleted: {
        var stripes = proxy ? proxy.supportStripeSize : []
        for (var i = 0; i < stripes.length; ++i)
            stripeSizesModel.append({ text: stripes[i] })
        var inits = proxy ? proxy.supportInit : []
        for (var j = 0; j < inits.length; ++j)
            initTypesModel.append({ text: inits[j] })
    }

    // A foreground initialisation keeps the volume hidden for hours, long after the formatter
    // stops waiting; over USB the new array is only reachable when physical disk 1 is in it.
    function autoFormatPossible(initType, linkType, disks) {
        if (initType === EnumTypes.Init_ForeGround)
            return false
        if (linkType !== EnumTypes.AdapterLink_USB)
            return true
        return disks.indexOf(1) >= 0
    }

    // On the twelve-bay model, neighbouring bays in one small array slow it down.
    function isArrayOptimized() {
        if (!isItSequoiaDevice || selectedDisks.length > 6)
            return true
        for (var i = 0; i + 1 < selectedDisks.length; ++i) {
            var d = selectedDisks[i]
            if (d % 2 === 1 && selectedDisks[i + 1] === d + 1)
                return false
        }
        return true
    }

    function defaultArrayName() {
        return nextDefaultArrayName(PackageVDListModel.arrayNameList())
    }
    function nextDefaultArrayName(names) {
        var largest = 0
        for (var i = 0; i < names.length; ++i) {
            var name = names[i]
            if (name.length !== 8 || name.indexOf("Array ") !== 0 || /\D/.test(name.slice(6)))
                continue
            largest = Math.max(largest, parseInt(name.slice(6), 10))
        }
        var next = largest + 1
        return next > 9 ? "Array " + next : "Array 0" + next
    }

    function populate() {
        availableDisksModel.populating = true
        availableDisksModel.clear()
        var rows = RAIDChoice.diskRows(proxy ? proxy.availablePD : [])
        for (var i = 0; i < rows.length; ++i) {
            console.log("disk " + rows[i].id + " status: " + rows[i].status)
            availableDisksModel.append(rows[i])
        }
        availableDisksModel.populating = false
    }

    function collectSelectedDisks() {
        var ids = []
        for (var i = 0; i < availableDisksModel.count; ++i) {
            var row = availableDisksModel.get(i)
            if (row.selected)
                ids.push(row.id)
        }
        return ids
    }

    function resetRAIDList() {
        raidModesModel.clear()
        if (!proxy)
            return
        var supported = proxy.supportRAIDMode
        proxy.calculateRAIDListForDisks(selectedDisks)
        var rows = RAIDChoice.raidRows(supported, proxy.calculateRAIDList)
        for (var i = 0; i < rows.length; ++i)
            raidModesModel.append(rows[i])
        if (raidTypeIdx >= 0 && (raidTypeIdx >= raidModesModel.count || !raidModesModel.get(raidTypeIdx).enabled))
            raidTypeIdx = -1
    }

    function resetSpareSettings() {
        createArrayCommand.spare = false
        createArrayCommand.spareDiskID = 0
        spareDiskText = ""
        spareDisksModel.lastIndex = 0
    }

    function prepareSpareModel() {
        spareDisksModel.clear()
        var spares = proxy ? proxy.availableSparePD(selectedDisks) : []
        for (var i = 0; i < spares.length; ++i)
            spareDisksModel.append({ text: qsTr("Disk %1").arg(spares[i].id) })
        return spareDisksModel.count > 0
    }

    function disksSelectionChanged() {
        resetSpareSettings()
        selectedDisks = collectSelectedDisks()
        resetRAIDList()
    }

    function resetConfig() {
        raidTypeIdx = -1
        stripeSizeIdx = -1
        initTypeIdx = -1
        pdCacheIdx = 1
        raidText = ""
        stripeSizeText = ""
        initText = ""
        selectedDisks = []
        populate()
        resetRAIDList()
        resetSpareSettings()
    }

    function rowOfRAID(type) {
        for (var i = 0; i < raidModesModel.count; ++i)
            if (raidModesModel.get(i).type === type)
                return i
        return -1
    }

    // Every free disk, RAID 5 from three disks on (else RAID 1), default settings.
    function prepareQuickPath() {
        createArrayCommand.name = defaultArrayName()
        for (var i = 0; i < availableDisksModel.count; ++i)
            if (availableDisksModel.get(i).status === EnumTypes.PDStatus_Free)
                availableDisksModel.setProperty(i, "selected", true)
        createArrayCommand.disks = selectedDisks
        var level = selectedDisks.length >= 3 ? EnumTypes.RAID_5 : EnumTypes.RAID_1
        createArrayCommand.raid = level
        var row = rowOfRAID(level)
        raidText = row >= 0 ? raidModesModel.get(row).label : RangeModel.raidDescription(level)
        resetSpareSettings()

        var stripe = stripeSizesModel.count - 1
        if (isItSequoiaDevice) {
            stripe = 0
            var wanted = RangeModel.stripeSizeDescription(EnumTypes.StripeSize_128)
            for (var s = 0; s < stripeSizesModel.count; ++s)
                if (stripeSizesModel.get(s).text === wanted)
                    stripe = s
        }
        if (stripe >= 0) {
            stripeSizeIdx = stripe
            stripeSizeText = stripeSizesModel.get(stripe).text
        }

        var quick = -1
        for (var k = 0; k < initTypesModel.count && quick < 0; ++k)
            if (proxy.findInitById(k) === EnumTypes.Init_Quick)
                quick = k
        if (quick >= 0) {
            createArrayCommand.initType = EnumTypes.Init_Quick
            initText = initTypesModel.get(quick).text
        } else if (initTypesModel.count > 0) {
            initTypeIdx = initTypesModel.count - 1
            initText = initTypesModel.get(initTypeIdx).text
        }

        proxy.calculateRAIDListForDisks(createArrayCommand.disks)
        var calculated = proxy.calculateRAIDList
        availableSize = 0
        mirrorSize = 0
        paritySize = 0
        for (var c = 0; c < calculated.length; ++c) {
            if (calculated[c].type === level) {
                availableSize = calculated[c].availableSize
                mirrorSize = calculated[c].mirrorSize
                paritySize = calculated[c].paritySize
            }
        }
    }

    // A named array of fewer than two disks cannot be made.
    function settingsIllegal() {
        return String(createArrayCommand.name).length > 0 && createArrayCommand.disks.length < 2
    }

    function cancelFormatTask() {
        if (formatTaskId !== "")
            DiskFormatter.cancel(formatTaskId)
        formatTaskId = ""
    }

    function runCreate() {
        App.execCommand(createArrayCommand)
        formatTaskId = ""
        closeWizard()
    }

    // The host sees the new array as a drive of the enclosure's USB bridge, carrying the serial the
    // controller reports for the adapter; only such a drive may be formatted. Empty when it is unknown.
    function arrayDriveUnits() {
        var serial = currentAdapter ? String(currentAdapter.serial).trim() : ""
        return serial !== "" ? [serial] : []
    }
    // The bridge enumerates as the enclosure's maker and model: the controller's subsystem vendor and
    // device ids name them.
    function arrayDriveVendor() { return currentAdapter ? currentAdapter.subVendor : 0 }
    function arrayDriveProduct() { return currentAdapter ? currentAdapter.subDevice : 0 }

    // With auto-format the formatter is armed first and the array created once it waits.
    function finish() {
        if (!autoFormatFeature || !autoFormatEnabled) {
            runCreate()
            return
        }
        formatterConnection.enabled = true
        DiskFormatter.setFutureArrayDrives(arrayDriveVendor(), arrayDriveProduct(), arrayDriveUnits())
        formatTaskId = DiskFormatter.waitFor(1, true, true)
        DiskFormatter.activate(formatTaskId)
    }

    Connections {
        id: formatterConnection
        target: DiskFormatter
        enabled: false
        function onTaskActivated(uniqueId) {
            if (uniqueId !== wizard.formatTaskId)
                return
            formatterConnection.enabled = false
            wizard.runCreate()
        }
    }
}

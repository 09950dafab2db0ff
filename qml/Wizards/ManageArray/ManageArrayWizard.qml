import QtQuick 2.15
import KelvorQml 2.10
import "../"
import "../RAIDChoice.js" as RAIDChoice

// Acts on the current array: upgrade its RAID level, add spares to it, or delete it. Starts on its
// menu or, with initPage, straight on one action.
Wizard {
    id: wizard
    objectName: "manageArrayWizard"

    property int modelIndex: -1
    readonly property var currentPackageVDItem: PackageVDListModel.currentItem
    readonly property int currentArrayId: currentPackageVDItem ? currentPackageVDItem.id : -1
    readonly property var proxy: App.upgradeWizardProxy

    property MigratePackageVD migratePackageVDCmd: MigratePackageVD {
        packageVDID: wizard.currentArrayId
        onSuccess: {
            wizard.fetchEvents()
            wizard.closeWizard()
        }
        onError: wizard.openWizard(Qt.resolvedUrl("../Warnings/UnableToPerformMigratePackageVDWarning.qml"))
    }
    property PackageVDDSpare packageVDDSpareCmd: PackageVDDSpare {
        packageVDID: wizard.currentArrayId
        onSuccess: wizard.fetchEvents()
    }
    property DeletePackageVD deleteArrayCommand: DeletePackageVD {
        packageVDID: wizard.currentArrayId
    }
    property PackageVDItemManageFunctionHelper packageVDItemManageFunctionHelper: PackageVDItemManageFunctionHelper {
        packageVDID: wizard.currentArrayId
    }

    property bool upgrateRAIDphase: false
    property int raidTypeIdx: -1
    property var selectedDisks: []
    property real availableSize: 0
    property real mirrorSize: 0
    property real paritySize: 0
    property string raidText: ""
    property string stripeSizeText: ""
    property string pdCacheText: ""
    property string initText: ""
    property string spareDiskText: ""
    // The array the wizard was opened for; -1 when it was opened without one.
    property int idAtStart: -1

    readonly property alias pdListModel: pdListModel
    readonly property alias raidModeListModel: raidModeListModel

    title: qsTr("Manage array")
    animatedResizing: true
    initPage: Qt.resolvedUrl("ManageMenuPhase.qml")
    onCloseClicked: closeWizard()

    ListModel {
        id: pdListModel
        property bool populating: false
        onDataChanged: if (!populating) wizard.disksSelectionChanged()
    }
    ListModel { id: raidModeListModel }

    onRaidTypeIdxChanged: migratePackageVDCmd.raid = proxy.findRAIDById(raidTypeIdx)

    Component.onCompleted: {
        if (modelIndex === -1)
            return
        PackageVDListModel.extendItem(modelIndex)
        idAtStart = currentPackageVDItem ? currentPackageVDItem.id : -1
    }

    // Another array chosen elsewhere (or this one gone) ends the wizard.
    onCurrentPackageVDItemChanged: {
        if (idAtStart === -1)
            return
        if (!currentPackageVDItem || currentPackageVDItem.id !== idAtStart)
            closeWizard()
    }

    function fetchEvents() {
        if (!NotificationReceiver.fetchAllEvents())
            App.fetchAll()
    }
    function openWizard(url) {
        if (typeof showWizard === "function")
            showWizard(url)
        else
            closeWizard()
    }

    // A plain array, whatever list type the array item hands out.
    function arrayDisks() {
        var out = []
        var disks = currentPackageVDItem && currentPackageVDItem.disks ? currentPackageVDItem.disks : []
        for (var i = 0; i < disks.length; ++i)
            out.push(disks[i])
        return out
    }

    function populate() {
        pdListModel.populating = true
        pdListModel.clear()
        var rows = RAIDChoice.diskRows(proxy ? proxy.availablePD : [])
        for (var i = 0; i < rows.length; ++i)
            pdListModel.append(rows[i])
        pdListModel.populating = false
    }

    // During an upgrade the array's own disks stay chosen whatever the user clicks.
    function markSelection() {
        var own = arrayDisks()
        var ids = []
        pdListModel.populating = true
        for (var i = 0; i < pdListModel.count; ++i) {
            var row = pdListModel.get(i)
            if (upgrateRAIDphase && own.indexOf(row.id) >= 0 && !row.selected)
                pdListModel.setProperty(i, "selected", true)
            if (pdListModel.get(i).selected)
                ids.push(row.id)
        }
        pdListModel.populating = false
        selectedDisks = ids
    }

    function disksSelectionChanged() {
        markSelection()
        resetRAIDList()
    }

    function resetRAIDList() {
        raidModeListModel.clear()
        if (!proxy)
            return
        var supported = proxy.supportRAIDMode
        proxy.calculateRAIDListForDisks(selectedDisks)
        var currentLevel = currentPackageVDItem ? currentPackageVDItem.raid : EnumTypes.RAID_Undefined
        var addsDisks = selectedDisks.length > arrayDisks().length
        // The array's own level is only an upgrade when disks are added.
        var rows = RAIDChoice.raidRows(supported, proxy.calculateRAIDList, function (type) {
            return type !== currentLevel || addsDisks
        })
        for (var i = 0; i < rows.length; ++i)
            raidModeListModel.append(rows[i])
        if (raidTypeIdx >= 0 && (raidTypeIdx >= raidModeListModel.count || !raidModeListModel.get(raidTypeIdx).enabled))
            raidTypeIdx = -1
    }

    function resetConfig() {
        raidTypeIdx = -1
        selectedDisks = []
        populate()
        if (upgrateRAIDphase)
            markSelection()
        resetRAIDList()
        stripeSizeText = currentPackageVDItem ? currentPackageVDItem.stripeSizeDescription : ""
        pdCacheText = currentPackageVDItem ? currentPackageVDItem.pdCacheDescription : ""
        initText = RangeModel.initDescription(EnumTypes.Init_None)
    }

    function addSpares() {
        var disks = selectedDisks.slice()
        for (var i = 0; i < disks.length; ++i) {
            packageVDDSpareCmd.diskID = disks[i]
            App.execCommand(packageVDDSpareCmd)
        }
        var row = modelIndex
        closeWizard()
        // Opened from the array's own page there is no row to go to: that page stays.
        if (row >= 0 && typeof sidebar !== "undefined" && sidebar)
            sidebar.openPageArray(row)
    }

    function deleteArray() {
        App.execCommand(deleteArrayCommand)
        fetchEvents()
        closeWizard()
        if (typeof sidebar !== "undefined" && sidebar)
            sidebar.openPageOverview()
    }
}

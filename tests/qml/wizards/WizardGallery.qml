import QtQuick 2.15
import QtQuick.Window 2.15
import KelvorQml 2.10

// Opens one wizard over the stand-ins and walks it to the page named by `galleryPage`, for a look
// at the real rendering under Xvfb.
Window {
    id: window
    width: 1280
    height: 860
    visible: true
    color: "#f1f1f1"

    Loader { id: wizardLoader; anchors.fill: parent }
    property bool isFetchEventIntervalSet: true
    property QtObject sidebar: QtObject {
        function openPageArray(row) {}
        function openPageOverview() {}
    }
    function showWizard(url, props) { wizardLoader.setSource(url, props || {}) }

    function disk(id, status) {
        return { id: id, pdStatus: status, sizeStr: "4 TB", packageVDID: status === 1 ? -1 : 4 }
    }
    function open(url, props) {
        wizardLoader.setSource(url, props || {})
        wizardLoader.item.animatedResizing = false
        return wizardLoader.item
    }
    function select(model, ids) {
        for (var i = 0; i < model.count; ++i)
            if (ids.indexOf(model.get(i).id) >= 0)
                model.setProperty(i, "selected", true)
    }

    Component {
        id: arrayComponent
        QtObject {
            property int id: 4
            property string name: "Array 01"
            property int raid: EnumTypes.RAID_1
            property var disks: [1, 2]
            property string stripeSizeDescription: "256 KB"
            property string pdCacheDescription: "Enabled"
        }
    }

    Component.onCompleted: {
        var proxy = App.createArrayWizardProxy
        proxy.supportStripeSize = proxy.stripes.map(function (s) { return RangeModel.stripeSizeDescription(s) })
        proxy.supportPDCache = [RangeModel.pdCacheDescription(0), RangeModel.pdCacheDescription(1)]
        proxy.supportInit = [0, 1, 2, 3].map(function (i) { return RangeModel.initDescription(i) })
        var disks = [disk(1, 1), disk(2, 1), disk(3, 2), disk(4, 2), disk(5, 1), disk(6, 1), disk(7, 1), disk(8, 1)]
        proxy.disks = disks
        App.upgradeWizardProxy.disks = disks
        App.upgradeWizardProxy.spareCandidates = [5, 6]
        PackageVDListModel.names = ["Array 01"]
        PackageVDListModel.currentItem = arrayComponent.createObject(window)
        if (galleryPage.indexOf("twelve") >= 0)
            AdapterListModel.currentItem.subDevice = EnumTypes.SubDevice_Kelvor_Dodvane

        var w
        switch (galleryPage) {
        case "create-start":
            w = open("qrc:/qml/Wizards/CreateArray/CreateArrayWizard.qml")
            w.currentPage.customButton.checked = true
            break
        case "create-quick-summary":
            w = open("qrc:/qml/Wizards/CreateArray/CreateArrayWizard.qml")
            w.currentPage.quickButton.checked = true
            w.currentPage.rightButtonClicked()
            break
        case "create-twelve-advice":
            w = open("qrc:/qml/Wizards/CreateArray/CreateArrayWizard.qml")
            w.currentPage.customButton.checked = true
            w.currentPage.rightButtonClicked()
            break
        case "create-choose":
        case "create-twelve-warning":
        case "create-configure":
        case "create-duplicate":
            w = open("qrc:/qml/Wizards/CreateArray/CreateArrayWizard.qml")
            w.currentPage.customButton.checked = true
            w.currentPage.rightButtonClicked()
            if (w.currentPage.objectName === "assigningDiskPhase")
                w.currentPage.rightButtonClicked()
            select(w.availableDisksModel, galleryPage === "create-twelve-warning" ? [1, 2] : [1, 2, 5])
            w.raidTypeIdx = 2
            if (galleryPage === "create-choose")
                break
            w.currentPage.rightButtonClicked()
            if (galleryPage === "create-duplicate") {
                w.currentPage.nameInput.text = "Array 01"
                w.currentPage.rightButtonClicked()
            }
            break
        case "manage-menu":
            w = open("qrc:/qml/Wizards/ManageArray/ManageArrayWizard.qml", { modelIndex: 0 })
            break
        case "manage-upgrade":
        case "manage-upgrade-summary":
            w = open("qrc:/qml/Wizards/ManageArray/ManageArrayWizard.qml",
                     { modelIndex: 0, initPage: Qt.resolvedUrl("qrc:/qml/Wizards/ManageArray/MigratePackageVDPhase.qml") })
            select(w.pdListModel, [5])
            w.raidTypeIdx = 2
            if (galleryPage === "manage-upgrade-summary")
                w.currentPage.rightButtonClicked()
            break
        case "manage-spare":
            w = open("qrc:/qml/Wizards/ManageArray/ManageArrayWizard.qml",
                     { modelIndex: 0, initPage: Qt.resolvedUrl("qrc:/qml/Wizards/ManageArray/AddSparePhase.qml") })
            select(w.pdListModel, [5])
            break
        case "manage-delete":
            w = open("qrc:/qml/Wizards/ManageArray/ManageArrayWizard.qml",
                     { modelIndex: 0, initPage: Qt.resolvedUrl("qrc:/qml/Wizards/ManageArray/DeleteArray.qml") })
            break
        case "manage-refused":
            w = open("qrc:/qml/Wizards/Warnings/UnableToPerformMigratePackageVDWarning.qml")
            break
        case "bivane-choose":
        case "bivane-name":
        case "bivane-confirm":
            w = open("qrc:/qml/Wizards/ModifyArrayBivane/ModifyArrayWizardBivane.qml")
            if (galleryPage === "bivane-choose")
                break
            w.currentPage.selector.currentIndex = 2
            w.currentPage.rightButtonClicked()
            if (galleryPage === "bivane-confirm")
                w.currentPage.rightButtonClicked()
            break
        }
    }
}

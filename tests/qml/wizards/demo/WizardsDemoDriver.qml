import QtQuick 2.15
import KelvorQml 2.10

// Opens one array wizard in the main window once the device's arrays are known, and walks it to
// the page named by `page`. For the create pages the array "Media" is deleted first, so that the
// demo enclosure has free disks. "create-not-formatted" finishes a RAID 5 of disks 2, 4 and 8, which
// the USB link does not show the computer: the summary says it must be formatted by hand.
Item {
    property var window
    property string page: "create-start"
    property bool done: false
    property bool mediaDeleted: false
    readonly property bool needsFreeDisks: page.indexOf("create-") === 0

    function select(model, ids) {
        for (var i = 0; i < model.count; ++i)
            if (ids.indexOf(model.get(i).id) >= 0)
                model.setProperty(i, "selected", true)
    }
    function rowOf(name) {
        for (var i = 0; i < PackageVDListModel.count; ++i)
            if (PackageVDListModel.get(i, "name") === name)
                return i
        return -1
    }
    function open(url, props) {
        window.showWizard(url, props)
        var w = window.wizardLoader.item
        w.animatedResizing = false
        return w
    }
    function walk() {
        var w
        var manage = "qrc:/qml/Wizards/ManageArray/"
        switch (page) {
        case "create-start":
        case "create-summary":
            w = open("qrc:/qml/Wizards/CreateArray/CreateArrayWizard.qml")
            w.currentPage.quickButton.checked = true
            if (page === "create-summary")
                w.currentPage.rightButtonClicked()
            break
        case "create-choose":
        case "create-configure":
        case "create-not-formatted":
            w = open("qrc:/qml/Wizards/CreateArray/CreateArrayWizard.qml")
            w.currentPage.customButton.checked = true
            w.currentPage.rightButtonClicked()
            if (w.currentPage.objectName === "assigningDiskPhase")
                w.currentPage.rightButtonClicked()
            select(w.availableDisksModel, page === "create-not-formatted" ? [2, 4, 8] : [1, 3, 8])
            w.raidTypeIdx = 2
            if (page === "create-choose")
                break
            w.currentPage.rightButtonClicked()
            if (page === "create-not-formatted") {
                w.currentPage.rightButtonClicked() // to the summary
                w.currentPage.rightButtonClicked() // Finish
            }
            break
        case "manage-menu":
            open(manage + "ManageArrayWizard.qml", { modelIndex: rowOf("Media") })
            break
        case "manage-upgrade":
            w = open(manage + "ManageArrayWizard.qml",
                     { modelIndex: rowOf("Projects"), initPage: Qt.resolvedUrl(manage + "MigratePackageVDPhase.qml") })
            select(w.pdListModel, [8])
            break
        case "manage-spare":
            w = open(manage + "ManageArrayWizard.qml",
                     { modelIndex: rowOf("Media"), initPage: Qt.resolvedUrl(manage + "AddSparePhase.qml") })
            select(w.pdListModel, [8])
            break
        case "manage-delete":
            open(manage + "ManageArrayWizard.qml",
                 { modelIndex: rowOf("Media"), initPage: Qt.resolvedUrl(manage + "DeleteArray.qml") })
            break
        }
    }

    Timer {
        interval: 200
        repeat: true
        running: !parent.done
        onTriggered: {
            if (PackageVDListModel.count === 0 || !window.wizardLoader)
                return
            if (parent.needsFreeDisks && rowOf("Media") >= 0) {
                if (!parent.mediaDeleted) {
                    var command = Qt.createQmlObject("import KelvorQml 2.10; DeletePackageVD {}", parent)
                    command.packageVDID = PackageVDListModel.get(rowOf("Media"), "id")
                    App.execCommand(command)
                    App.fetchAll()
                    parent.mediaDeleted = true
                }
                return
            }
            parent.done = true
            parent.walk()
        }
    }
}

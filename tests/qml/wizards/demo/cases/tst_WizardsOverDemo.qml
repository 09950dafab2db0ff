import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10

// The wizards over the real back end: a spare is added to "Media", "Media" is deleted, the quick
// path builds a RAID 5 array from every free disk, and its formatting task erases the drive the
// enclosure shows for it, alone.
Item {
    id: root
    width: 1000
    height: 800

    Loader { id: wizardLoader; anchors.fill: parent }

    TestCase {
        name: "WizardsOverDemo"
        when: windowShown

        function initTestCase() {
            App.init()
            tryCompare(PackageVDListModel, "count", 2, 10000)
        }
        function cleanup() {
            wizardLoader.sourceComponent = undefined
        }

        function rowOfArray(name) {
            for (var i = 0; i < PackageVDListModel.count; ++i)
                if (PackageVDListModel.get(i, "name") === name)
                    return i
            return -1
        }
        // The disk objects the create-array model hands out carry the status as a number.
        function diskStatus(id) {
            var disks = App.createArrayWizardProxy.availablePD
            for (var i = 0; i < disks.length; ++i)
                if (disks[i].id === id)
                    return disks[i].pdStatus
            return undefined
        }
        function freeDisks() {
            var ids = []
            var disks = App.createArrayWizardProxy.availablePD
            for (var i = 0; i < disks.length; ++i)
                if (disks[i].pdStatus === EnumTypes.PDStatus_Free)
                    ids.push(disks[i].id)
            return ids
        }
        function open(url, props) {
            wizardLoader.setSource(url, props || {})
            var wizard = wizardLoader.item
            verify(wizard)
            wizard.animatedResizing = false
            tryCompare(wizard, "animationRunning", false)
            return wizard
        }
        function select(model, ids) {
            for (var i = 0; i < model.count; ++i)
                if (ids.indexOf(model.get(i).id) >= 0)
                    model.setProperty(i, "selected", true)
        }

        // The two-bay wizard over the real modify model: choosing a row selects that row's level
        // (the model's select takes a row as well as a level; the row is meant here).
        function test_0_modifyWizardChoosesByRow() {
            var wizard = open("qrc:/qml/Wizards/ModifyArrayBivane/ModifyArrayWizardBivane.qml")
            var proxy = wizard.modifyArrayWizardProxyModel
            compare(proxy.adapterListModel, AdapterListModel)
            var page = wizard.currentPage
            verify(findChild(page.selector, "raidButton2") !== null, "one row per level of the adapter")
            var third = proxy.supportRAIDMode[2]
            verify(third.type !== 2)
            page.selector.currentIndex = 2
            verify(proxy.futureRAID !== null)
            compare(proxy.futureRAID.type, third.type)
        }

        function test_1_manageWizardAddsASpare() {
            var row = rowOfArray("Media")
            verify(row >= 0)
            var free = freeDisks()
            compare(free.length, 1, "the demo enclosure has one free disk")
            var spare = free[0]
            var wizard = open("qrc:/qml/Wizards/ManageArray/ManageArrayWizard.qml",
                              { modelIndex: row, initPage: Qt.resolvedUrl("qrc:/qml/Wizards/ManageArray/AddSparePhase.qml") })
            compare(PackageVDListModel.currentItem.name, "Media")
            var page = wizard.currentPage
            verify(page.storageView.pdAvailableNoAssignedIdList.indexOf(spare) >= 0)
            select(wizard.pdListModel, [spare])
            compare(wizard.selectedDisks, [spare])
            var answers = []
            wizard.packageVDDSpareCmd.answerChanged.connect(function (answer) { answers.push(answer) })
            mouseClick(page.rightButton)
            compare(answers, [EnumTypes.Error_NoError], "one spare request, accepted")
            compare(wizardLoader.item, null)
            // The device's spare event does not always reach the disk list by the time the
            // wizard is gone, so the list is read again before looking.
            PDListModel.fetchAll()
            compare(diskStatus(spare), EnumTypes.PDStatus_DedicatedSpareFree, "the free disk is the spare of Media")
        }

        function test_2_manageWizardDeletesTheArray() {
            var row = rowOfArray("Media")
            var wizard = open("qrc:/qml/Wizards/ManageArray/ManageArrayWizard.qml",
                              { modelIndex: row, initPage: Qt.resolvedUrl("qrc:/qml/Wizards/ManageArray/DeleteArray.qml") })
            compare(wizard.title, "Delete Media")
            mouseClick(wizard.currentPage.rightButton)
            compare(wizardLoader.item, null)
            tryCompare(PackageVDListModel, "count", 1, 10000)
            compare(rowOfArray("Media"), -1)
        }

        function test_3_quickPathCreatesARaid5OfEveryFreeDisk() {
            var wizard = open("qrc:/qml/Wizards/CreateArray/CreateArrayWizard.qml")
            var page = wizard.currentPage
            mouseClick(page.quickButton)
            mouseClick(page.rightButton)
            var summary = wizard.currentPage
            compare(summary.objectName, "summaryPhase")

            var free = []
            for (var i = 0; i < wizard.availableDisksModel.count; ++i)
                if (wizard.availableDisksModel.get(i).status === EnumTypes.PDStatus_Free)
                    free.push(wizard.availableDisksModel.get(i).id)
            verify(free.length >= 3, "deleting Media freed its disks")
            var command = wizard.createArrayCommand
            compare(command.disks, free)
            compare(command.raid, EnumTypes.RAID_5)
            compare(command.name, "Array 01")
            // The demo enclosure is the twelve-bay model, whose quick path takes 128 KB stripes and
            // lists even disks first; any other model takes the largest stripe on the list.
            compare(wizard.isItSequoiaDevice, true)
            compare(command.stripeSize, EnumTypes.StripeSize_128)
            compare(command.sortAssignedDrives, true)
            verify(wizard.availableSize > 0)
            verify(summary.rightButton.enabled)

            mouseClick(summary.rightButton)
            tryCompare(PackageVDListModel, "count", 2, 10000)
            var row = rowOfArray("Array 01")
            verify(row >= 0)
            tryCompare(wizardLoader, "item", null, 10000)
            PackageVDListModel.extendItem(row)
            var created = PackageVDListModel.currentItem
            compare(created.raid, EnumTypes.RAID_5)
            var members = []
            for (var d = 0; d < created.disks.length; ++d)
                members.push(created.disks[d])
            compare(members.sort(), free.slice().sort())
        }

        // The task the quick path armed formats the drive the enclosure shows the computer for the
        // new array, and that drive alone; a blank stick plugged beside it is left alone.
        function test_4_theArmedFormatterErasesOnlyTheNewArraysDrive() {
            verify(demoDrives.plugBlank("disk8", "4C530001", 0x0781, 0x5581))
            var stick = demoDrives.listing("disk8")
            tryCompare(DiskFormatter.activeTaskList, "length", 0, 20000)
            compare(AdapterListModel.currentItem.serial, demoDrives.controllerEnclosureSerial(),
                    "what the wizard hands over")
            var drives = demoDrives.controllerEnclosureDrives()
            compare(drives.length, 1, "the new array, which holds disk 1")

            var calls = demoDrives.diskUtilityCalls()
            var erased = calls.filter(function (call) { return call.indexOf("eraseDisk") === 0 })
            compare(erased, ["eraseDisk JHFS+ Kelvor Hexvane USB3.1 " + drives[0]], calls.join(" | "))
            for (var i = 0; i < calls.length; ++i)
                verify(calls[i].indexOf("disk8") < 0, calls[i])
            verify(demoDrives.listing(drives[0]).indexOf("Apple_HFS Kelvor Hexvane USB3.1") >= 0,
                   demoDrives.listing(drives[0]))
            compare(demoDrives.listing("disk8"), stick, "the stick is untouched")
        }
    }
}

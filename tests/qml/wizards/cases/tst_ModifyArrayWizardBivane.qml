import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10

Item {
    id: root
    width: 900
    height: 800

    Loader { id: wizardLoader; anchors.fill: parent }
    // The main window's once-per-run flag of the faster event fetching.
    property bool isFetchEventIntervalSet: false

    TestCase {
        name: "ModifyArrayWizardBivane"
        when: windowShown

        property var adapter: AdapterListModel.currentItem

        function init() {
            adapter.subDevice = EnumTypes.SubDevice_Kelvor_Cedar
            NotificationReceiver.intervals = []
            NotificationReceiver.queuedFetchCount = 0
            PackageVDListModel.deferredRefreshes = 0
            DiskFormatter.reset()
            root.isFetchEventIntervalSet = false
        }
        function cleanup() {
            wizardLoader.sourceComponent = undefined
        }
        function openWizard() {
            wizardLoader.setSource("qrc:/qml/Wizards/ModifyArrayBivane/ModifyArrayWizardBivane.qml")
            var wizard = wizardLoader.item
            verify(wizard)
            wizard.animatedResizing = false
            tryCompare(wizard, "animationRunning", false)
            compare(wizard.currentPage.objectName, "chooseRAIDPhaseBivane")
            return wizard
        }
        function chooseLayout(wizard, index) {
            var choose = wizard.currentPage
            tryVerify(function () { return findChild(choose.selector, "raidButton2").y > 0 })
            mouseClick(findChild(choose.selector, "raidButton" + index))
            compare(wizard.modifyArrayWizardProxyModel.selectedIndex, index)
            mouseClick(choose.rightButton)
            compare(wizard.currentPage.objectName, "chooseNamePhaseBivane")
            return wizard.currentPage
        }

        function test_theModelIsBoundToTheLists() {
            var wizard = openWizard()
            var proxy = wizard.modifyArrayWizardProxyModel
            compare(proxy.adapterListModel, AdapterListModel)
            compare(proxy.packageVDListModel, PackageVDListModel)
            compare(proxy.pdListModel, PDListModel)
            var choose = wizard.currentPage
            compare(choose.currentBar.raid, EnumTypes.RAID_1)
            compare(choose.currentBar.showPDSizes, true)
            verify(choose.currentBar.width >= 202)
        }

        function test_changedLayoutsClearTheChoice() {
            var wizard = openWizard()
            var choose = wizard.currentPage
            verify(!choose.rightButton.enabled)
            tryVerify(function () { return findChild(choose.selector, "raidButton2").y > 0 })
            mouseClick(findChild(choose.selector, "raidButton0"))
            verify(choose.rightButton.enabled)
            wizard.modifyArrayWizardProxyModel.supportRAIDModeChanged()
            compare(choose.selector.currentIndex, -1)
            verify(!choose.rightButton.enabled)
        }

        function test_jbodNamesTwoVolumes_data() {
            return [
                { tag: "defaults", first: null, second: null, labels: ["Kelvor 1", "Kelvor 2"] },
                { tag: "equal names are numbered", first: "Photos", second: "Photos", labels: ["Photos 1", "Photos 2"] },
                { tag: "blank names take the default", first: "   ", second: "Backup", labels: ["Kelvor", "Backup"] },
                { tag: "two blank names", first: " ", second: "  ", labels: ["Kelvor 1", "Kelvor 2"] }
            ]
        }
        function test_jbodNamesTwoVolumes(data) {
            var wizard = openWizard()
            var naming = chooseLayout(wizard, 2)
            verify(naming.jbod)
            verify(naming.secondName.visible)
            compare(naming.explanation.text, "Name the volumes that appear in Explorer.")
            compare(naming.firstName.text, "Kelvor 1")
            compare(naming.secondName.text, "Kelvor 2")
            if (data.first !== null)
                naming.firstName.text = data.first
            if (data.second !== null)
                naming.secondName.text = data.second
            mouseClick(naming.rightButton)
            compare(DiskFormatter.futureDriveLabels, data.labels)
            compare(wizard.currentPage.objectName, "confirmationPhaseBivane")
        }

        // Every layout the device accepts is offered, the array's present one (RAID 1) too: the
        // device judges a change, the page only shows its answers.
        function test_everyAcceptedLayoutIsOfferedThePresentOneToo() {
            var wizard = openWizard()
            var choose = wizard.currentPage
            tryVerify(function () { return findChild(choose.selector, "raidButton2").y > 0 })
            compare(wizard.modifyArrayWizardProxyModel.supportRAIDMode[1].type, EnumTypes.RAID_1)
            compare(wizard.modifyArrayWizardProxyModel.currentRAID, EnumTypes.RAID_1)
            verify(findChild(choose.selector, "raidButton0").enabled
                   && findChild(choose.selector, "raidButton1").enabled
                   && findChild(choose.selector, "raidButton2").enabled)
            mouseClick(findChild(choose.selector, "raidButton1"))
            compare(wizard.modifyArrayWizardProxyModel.selectedIndex, 1)
            verify(choose.rightButton.enabled)
        }

        function test_oneVolumeAndTheRefusedName() {
            var wizard = openWizard()
            var naming = chooseLayout(wizard, 0)
            verify(!naming.secondName.visible)
            compare(naming.firstName.text, "Kelvor")
            naming.firstName.text = "Bad/Name"
            compare(naming.firstName.state, "error")
            mouseClick(naming.rightButton)
            compare(wizard.currentPage, naming, "a refused name stays")
            naming.firstName.text = "    "
            mouseClick(naming.rightButton)
            compare(DiskFormatter.futureDriveLabels, ["Kelvor"])
        }

        function test_modifySendsAndAsksForEventsLater() {
            var wizard = openWizard()
            var proxy = wizard.modifyArrayWizardProxyModel
            chooseLayout(wizard, 0)
            mouseClick(wizard.currentPage.rightButton)
            var confirm = wizard.currentPage
            verify(wizard.icon.visible)
            mouseClick(confirm.rightButton)
            compare(proxy.createCount, 1)
            compare(wizardLoader.item, null)
            compare(NotificationReceiver.queuedFetchCount, 1)
            compare(PackageVDListModel.deferredRefreshes, 1)
        }

        // What sending answered is not looked at: a change the device did not take closes the
        // wizard like any other, and the device's own request, which an accepted change brings,
        // does not come.
        function test_aChangeNotTakenClosesTheWizardLikeAnyOther_data() {
            return [
                { tag: "the device is busy", answer: EnumTypes.Error_DeviceIsBusy },
                { tag: "the device failed", answer: EnumTypes.Error_Failed }
            ]
        }
        function test_aChangeNotTakenClosesTheWizardLikeAnyOther(data) {
            var wizard = openWizard()
            var proxy = wizard.modifyArrayWizardProxyModel
            chooseLayout(wizard, 0)
            mouseClick(wizard.currentPage.rightButton)
            proxy.nextAnswer = data.answer
            mouseClick(wizard.currentPage.rightButton)
            compare(proxy.createCount, 1)
            compare(wizardLoader.item, null)
            compare(NotificationReceiver.queuedFetchCount, 1)
            compare(PackageVDListModel.deferredRefreshes, 1)
        }

        function test_fasterEventFetchingOncePerRun_data() {
            return [
                { tag: "confirmation-button model", subDevice: EnumTypes.SubDevice_Kelvor_CedarDCv2, intervals: [1000] },
                { tag: "its other product id", subDevice: EnumTypes.SubDevice_Kelvor_CedarDCv2PID0x1101, intervals: [1000] },
                { tag: "other two-bay model", subDevice: EnumTypes.SubDevice_Kelvor_Cedar, intervals: [] }
            ]
        }
        function test_fasterEventFetchingOncePerRun(data) {
            adapter.subDevice = data.subDevice
            openWizard()
            compare(NotificationReceiver.intervals, data.intervals)
            compare(root.isFetchEventIntervalSet, data.intervals.length > 0)
            cleanup()
            openWizard()
            compare(NotificationReceiver.intervals, data.intervals, "the second opening leaves it")
        }
    }
}

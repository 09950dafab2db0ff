import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10

Item {
    id: root
    width: 900
    height: 800

    // What the main window offers the wizards: its loader, its sidebar and its wizard opener.
    Loader { id: wizardLoader; anchors.fill: parent }
    property var opened: []
    property QtObject sidebar: QtObject {
        property var pages: []
        function openPageArray(row) { pages = pages.concat(["array " + row]) }
        function openPageOverview() { pages = pages.concat(["overview"]) }
    }
    function showWizard(url, props) {
        opened = opened.concat([String(url)])
        wizardLoader.setSource(url, props || {})
    }

    Component {
        id: arrayComponent
        QtObject {
            property int id: 4
            property string name: "Media <1>"
            property int raid: EnumTypes.RAID_1
            property var disks: [1, 2]
            property string stripeSizeDescription: "256 KB"
            property string pdCacheDescription: "Enabled"
        }
    }

    function disk(id, status) {
        return { id: id, pdStatus: status, sizeStr: "1 KB", packageVDID: status === EnumTypes.PDStatus_Free ? -1 : 4 }
    }

    TestCase {
        name: "ManageArrayWizard"
        when: windowShown

        property var proxy: App.upgradeWizardProxy

        function init() {
            App.reset()
            NotificationReceiver.fetchAnswer = true
            NotificationReceiver.fetchCount = 0
            root.opened = []
            root.sidebar.pages = []
            PackageVDListModel.currentItem = arrayComponent.createObject(root)
            PackageVDListModel.extendedRows = []
            proxy.disks = [disk(1, EnumTypes.PDStatus_Assigned), disk(2, EnumTypes.PDStatus_Assigned),
                           disk(3, EnumTypes.PDStatus_Free), disk(4, EnumTypes.PDStatus_Free),
                           disk(5, EnumTypes.PDStatus_Free)]
            proxy.spareCandidates = [3, 5]
        }
        function cleanup() {
            wizardLoader.sourceComponent = undefined
        }

        function openWizard(props) {
            wizardLoader.setSource("qrc:/qml/Wizards/ManageArray/ManageArrayWizard.qml",
                                   Object.assign({ modelIndex: 0 }, props || {}))
            var wizard = wizardLoader.item
            verify(wizard)
            wizard.animatedResizing = false
            tryCompare(wizard, "animationRunning", false)
            return wizard
        }
        function page(wizard, name) {
            compare(wizard.currentPage.objectName, name)
            return wizard.currentPage
        }
        function selectDisks(wizard, ids) {
            var model = wizard.pdListModel
            for (var i = 0; i < model.count; ++i)
                if (ids.indexOf(model.get(i).id) >= 0)
                    model.setProperty(i, "selected", true)
        }
        function clickLevel(selector, index) {
            var last = selector.model.count - 1
            tryVerify(function () {
                var row = findChild(selector, "raidButton" + last)
                return last < 1 || (row !== null && row.y > 0)
            })
            mouseClick(findChild(selector, "raidButton" + index))
        }

        function test_menuShowsWhatTheArrayAllows_data() {
            return [
                { tag: "all three", allowed: [true, true, true], separators: [true, true] },
                { tag: "delete only", allowed: [false, false, true], separators: [false, false] },
                { tag: "spare and delete", allowed: [false, true, true], separators: [false, true] },
                { tag: "upgrade and spare", allowed: [true, true, false], separators: [true, false] }
            ]
        }
        function test_menuShowsWhatTheArrayAllows(data) {
            var wizard = openWizard()
            var helper = wizard.packageVDItemManageFunctionHelper
            compare(helper.packageVDID, 4)
            helper.canRunUpgrade = data.allowed[0]
            helper.canAddSpareDrive = data.allowed[1]
            helper.canDeleteArray = data.allowed[2]
            var menu = page(wizard, "manageMenuPhase")
            compare([menu.upgradeLink.visible, menu.spareLink.visible, menu.deleteLink.visible], data.allowed)
            compare([menu.upgradeSeparator.visible, menu.deleteSeparator.visible], data.separators)
            compare(PackageVDListModel.extendedRows, [0], "the opener's row becomes current and is refreshed")
        }

        function test_upgradeKeepsTheArrayDisksAndOffersItsLevelOnlyWithMoreDisks() {
            var wizard = openWizard()
            mouseClick(page(wizard, "manageMenuPhase").upgradeLink)
            var upgrade = page(wizard, "migratePackageVDPhase")
            compare(wizard.selectedDisks, [1, 2], "the array's disks start chosen")
            compare(wizard.raidModeListModel.get(1).type, EnumTypes.RAID_1)
            verify(!wizard.raidModeListModel.get(1).enabled, "RAID 1 over its own disks is no upgrade")

            wizard.pdListModel.setProperty(0, "selected", false)
            compare(wizard.selectedDisks, [1, 2], "an own disk cannot be dropped")

            selectDisks(wizard, [3])
            compare(wizard.selectedDisks, [1, 2, 3])
            verify(wizard.raidModeListModel.get(2).enabled)
            clickLevel(upgrade.selector, 2)
            compare(wizard.raidText, "RAID 5")
            mouseClick(upgrade.rightButton)
            var summary = page(wizard, "migrateSummaryPhase")
            compare(summary.rows.get(0).value, "Media <1>")
            compare(summary.rows.get(2).value, "3")
            compare(summary.rows.get(6).value, "256 KB")
            compare(summary.rows.get(7).value, RangeModel.initDescription(EnumTypes.Init_None))

            NotificationReceiver.fetchAnswer = false
            mouseClick(summary.rightButton)
            compare(App.sent.length, 1)
            compare(App.sent[0].packageVDID, 4)
            compare(App.sent[0].raid, EnumTypes.RAID_5)
            compare(App.sent[0].disks, [1, 2, 3])
            compare(App.fetchAllCount, 1, "without new events the lists are fetched")
            compare(wizardLoader.item, null)
        }

        function test_refusedUpgradeOpensTheNotice() {
            var wizard = openWizard({ initPage: Qt.resolvedUrl("qrc:/qml/Wizards/ManageArray/MigratePackageVDPhase.qml") })
            var upgrade = page(wizard, "migratePackageVDPhase")
            selectDisks(wizard, [4])
            clickLevel(upgrade.selector, 2)
            mouseClick(upgrade.rightButton)
            App.nextAnswer = 1
            mouseClick(wizard.currentPage.rightButton)
            compare(root.opened, ["qrc:/qml/Wizards/Warnings/UnableToPerformMigratePackageVDWarning.qml"])
            var notice = wizardLoader.item
            compare(notice.objectName, "unableToPerformMigrateWarning")
            compare(notice.title, "Cannot upgrade RAID")
            mouseClick(notice.currentPage.rightButton)
            compare(wizardLoader.item, null)
        }

        function test_addingTwoSparesSendsOneCommandEachInOrder() {
            var wizard = openWizard({ modelIndex: 2 })
            mouseClick(page(wizard, "manageMenuPhase").spareLink)
            var spare = page(wizard, "addSparePhase")
            verify(!spare.rightButton.enabled)
            compare(spare.storageView.pdAvailableNoAssignedIdList, [3, 5], "only the model's candidates can be picked")
            selectDisks(wizard, [5, 3])
            mouseClick(spare.rightButton)
            compare(App.sent.map(function (s) { return s.diskID }), [3, 5])
            compare(App.sent.map(function (s) { return s.packageVDID }), [4, 4])
            compare(NotificationReceiver.fetchCount, 2, "one event fetch per spare added")
            compare(wizardLoader.item, null)
            compare(root.sidebar.pages, ["array 2"])

            // Opened from the array page, without a row, the wizard leaves that page in place.
            wizardLoader.setSource("qrc:/qml/Wizards/ManageArray/ManageArrayWizard.qml",
                                   { initPage: Qt.resolvedUrl("qrc:/qml/Wizards/ManageArray/AddSparePhase.qml") })
            wizard = wizardLoader.item
            selectDisks(wizard, [3])
            wizard.currentPage.rightButtonClicked()
            compare(App.sent.length, 3)
            compare(root.sidebar.pages, ["array 2"])
        }

        function test_deleteAsksByNameAndSendsTheDelete() {
            var wizard = openWizard()
            mouseClick(page(wizard, "manageMenuPhase").deleteLink)
            var del = page(wizard, "deleteArrayPhase")
            compare(wizard.title, "Delete Media <1>")
            verify(del.question.text.indexOf("<b>\"Media &lt;1&gt;\"</b>") >= 0, del.question.text)
            mouseClick(del.rightButton)
            compare(App.sent.length, 1)
            compare(App.sent[0].packageVDID, 4)
            verify(App.sent[0].command.toString().indexOf("DeletePackageVD") >= 0)
            compare(NotificationReceiver.fetchCount, 1)
            compare(wizardLoader.item, null)
            compare(root.sidebar.pages, ["overview"])
        }

        function test_anotherArraySelectedClosesTheWizard() {
            var wizard = openWizard()
            var same = arrayComponent.createObject(root)
            PackageVDListModel.currentItem = same
            verify(wizardLoader.item !== null, "the same array again keeps it open")
            var other = arrayComponent.createObject(root, { id: 7 })
            PackageVDListModel.currentItem = other
            compare(wizardLoader.item, null)

            // Opened without a row, the wizard does not watch the selection.
            wizardLoader.setSource("qrc:/qml/Wizards/ManageArray/ManageArrayWizard.qml", {})
            PackageVDListModel.currentItem = null
            verify(wizardLoader.item !== null)
        }
    }
}

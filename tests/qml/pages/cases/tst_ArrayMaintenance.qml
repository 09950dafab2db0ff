import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10

PageHarness {
    id: root

    ArrayFixtures { id: fixtures }
    PackageVDItemManageFunctionHelper { id: helper }

    TestCase {
        name: "ArrayMaintenance"
        when: windowShown

        // The page window goes with the file: a window still drawing pictures at the end of the
        // program keeps them alive.
        function cleanupTestCase() {
            root.closeWindow()
            tryVerify(function () { return root.pageWindowGone }, 1000)
        }

        function init() {
            root.reset()
            AdapterListModel.currentItem = fixtures.adapter.createObject(root)
        }

        function openTab(arrayProps) {
            var props = Object.assign({ id: 3, supportInitialization: true }, arrayProps || {})
            PackageVDListModel.rows = [fixtures.array.createObject(root, props)]
            PackageVDListModel.currentItem = PackageVDListModel.rows[0]
            var page = root.load("qrc:/qml/PageArrayMaintenance.qml", { modelIndex: 0, manageFunctionHelper: helper })
            verify(page !== null, "the maintenance tab loads")
            return page
        }
        function buttonOf(page, name) {
            return name === "init" ? page.initButton : name === "check" ? page.checkButton : page.checkAndFixButton
        }

        function test_run_data() {
            return [
                { tag: "background initialization", button: "init", type: "InitPackageVD" },
                { tag: "consistency check", button: "check", type: "CheckPackageVD", check: EnumTypes.Check_CheckOnly },
                { tag: "check and fix", button: "fix", type: "CheckPackageVD", check: EnumTypes.Check_CheckAndFix }
            ]
        }
        function test_run(data) {
            var page = openTab()
            verify(!page.runButton.enabled, "nothing chosen yet")
            buttonOf(page, data.button).checked = true
            verify(page.runButton.enabled)
            compare(page.run(), "sent")
            compare(App.commands.length, 1)
            var command = App.commands[0]
            verify(String(command).indexOf("Commands::" + data.type + "(") === 0, String(command))
            compare(command.packageVDID, 3)
            if (data.check !== undefined)
                compare(command.checkType, data.check)
            else
                compare(command.initType, EnumTypes.Init_BackGround)
            compare(page.selectedButton, null, "the choice is cleared once sent")

            // New events refresh the array by themselves; without them the page reads it again.
            NotificationReceiver.fetchResult = true
            command.success()
            compare(PackageVDListModel.extendCalls, [])
            NotificationReceiver.fetchResult = false
            command.success()
            compare(PackageVDListModel.extendCalls, [0])
        }

        function test_failedRequests() {
            var page = openTab()
            page.initButton.checked = true
            page.run()
            App.commands[0].error(EnumTypes.Error_Failed)
            compare(root.shownWizards.length, 0, "a failed initialization shows nothing")
            page.checkButton.checked = true
            page.run()
            App.commands[1].error(EnumTypes.Error_Failed)
            compare(root.lastWizardUrl(), "qrc:///qml/Wizards/Warnings/UnableToPerformConsistencyCheckWarning.qml")
        }

        function test_diskCheckRunningOffersASchedule() {
            PackageVDListModel.helperFlags = { hasMediaPatrolItem: true }
            var page = openTab()
            page.checkButton.checked = true
            compare(page.run(), "notice")
            compare(App.commands.length, 0)
            var notice = root.popupLoader.item
            verify(notice !== null)
            compare(notice.activityName, "Consistency check")
            compare(notice.title, "Consistency check")
            notice.schedule()
            compare(root.lastWizardUrl(), "qrc:///qml/Wizards/Schedule/ScheduleWizard.qml")
            var props = root.shownWizards[0].props
            compare(props.modelIndex, 0)
            compare(props.vdBGAType, EnumTypes.VDBGA_CheckOnly)
            compare(props.notForToday, true)
            compare(props.scheduleType, EnumTypes.Schedule_RunOnce)
            compare(root.popupLoader.item, null, "the notice closes itself only")
        }

        function test_unavailableChoices() {
            var page = openTab({ supportConsistencyCheck: false })
            verify(!page.checkButton.enabled)
            page.initButton.checked = true
            PackageVDListModel.currentItem.supportInitialization = false
            verify(!page.initButton.checked, "a choice that becomes unavailable is dropped")
            verify(!page.runButton.enabled)
        }

        function test_arrayWithoutDisksRunsNothing() {
            var page = openTab({ disks: [] })
            page.initButton.checked = true
            compare(page.run(), "nothing")
            compare(App.commands.length, 0)
        }
    }
}

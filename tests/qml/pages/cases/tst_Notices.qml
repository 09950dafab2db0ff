import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10

// The one-page notices: each loads, shows its buttons and does what they say.
PageHarness {
    id: root

    ArrayFixtures { id: fixtures }

    TestCase {
        name: "Notices"
        when: windowShown

        // The page window goes with the file: a window still drawing pictures at the end of the
        // program keeps them alive.
        function cleanupTestCase() {
            root.closeWindow()
            tryVerify(function () { return root.pageWindowGone }, 1000)
        }

        function init() {
            root.reset()
        }

        function open(file, props) {
            root.showWizard("qrc:///qml/Wizards/Warnings/" + file, props)
            tryCompare(root.wizardLoader, "status", Loader.Ready)
            var wizard = root.wizardLoader.item
            verify(wizard.currentPage !== null)
            return wizard
        }

        function test_buttons_data() {
            return [
                { tag: "duplicate name", file: "UnableToRenameToExistingName.qml", title: "Duplicate name",
                  left: "", right: "OK", text: "The array name already exists." },
                { tag: "consistency check failed", file: "UnableToPerformConsistencyCheckWarning.qml", title: "Warning",
                  left: "", right: "OK",
                  text: "Unable to perform consistency check.\nIf applicable, perform a background initialization before trying a consistency check." },
                { tag: "disk check failed", file: "UnableToPerformDiskCheckWarning.qml", title: "Warning", left: "",
                  right: "OK", text: "Unable to perform more than one disk check at a time. Please wait for the first disk check to finish." },
                { tag: "RAID 0", file: "NoProtectionRAID0Warning.qml", title: "No protection", left: "", right: "OK",
                  text: "RAID 0 does not protect data on the array." },
                { tag: "disk missing", file: "NoProtectionOneDiskFailsWarning.qml", title: "No protection", left: "",
                  right: "OK", text: "A disk is missing or experiencing errors. No data has been lost but RAID protection is no longer available. Replace the missing disk as soon as possible to avoid potential data loss." },
                { tag: "clear all", file: "ClearAllNotificationsWarning.qml", title: "Delete notifications",
                  left: "Cancel", right: "Delete", text: "Delete all notifications?" },
                { tag: "events log not saved", file: "EventsLogNotSavedWarning.qml", title: "Warning", left: "",
                  right: "OK",
                  text: "Unable to save the events log to the selected file." }
            ]
        }
        function test_buttons(data) {
            var wizard = open(data.file)
            compare(wizard.title, data.title)
            var page = wizard.currentPage
            compare(page.text, data.text)
            compare(page.leftButton.visible, data.left !== "")
            compare(page.leftButton.caption, data.left)
            compare(page.rightButton.caption, data.right)
            // Opened without a delete callback, Delete reports the missing callback and closes.
            if (data.file === "ClearAllNotificationsWarning.qml")
                qmlWarnings.ignore(/delete callback is empty on null!/)
            mouseClick(page.rightButton)
            compare(root.wizardLoader.item, null, "the right button closes")
        }

        function test_raidBroken_data() {
            return [
                { tag: "enclosure with low-power mode", lowPower: true, left: "Not now", right: "Power off" },
                { tag: "enclosure without it", lowPower: false, left: "", right: "Close" },
                { tag: "no enclosure", lowPower: null, left: "", right: "Close" }
            ]
        }
        function test_raidBroken(data) {
            if (data.lowPower !== null)
                AdapterListModel.currentItem = fixtures.adapter.createObject(root, { supportLowPowerMode: data.lowPower })
            var wizard = open("RAIDBrokenWarning.qml")
            compare(wizard.title, "RAID broken")
            verify(wizard.icon.visible)
            var page = wizard.currentPage
            compare(page.leftButton.visible, data.left !== "")
            compare(page.leftButton.caption, data.left)
            compare(page.rightButton.caption, data.right)
            App.outcome = "success"
            mouseClick(page.rightButton)
            compare(root.wizardLoader.item, null)
            if (!data.lowPower) {
                compare(App.commands.length, 0, "without low-power mode nothing is sent")
                return
            }
            compare(App.commands.length, 1)
            var command = App.commands[0]
            compare(command.oemType, EnumTypes.OEM_UserRequest)
            compare(command.oemID, 0)
            compare(command.oemValue, EnumTypes.OEMValue_UserReqLowPower)
            compare(App.fetchAllCalls, 1)
            compare(root.resetScreenCalls, 1)
        }

        function test_clearAllCallback_data() {
            return [
                { tag: "a function is called", callback: "function", calls: 1, warning: "" },
                { tag: "none", callback: "none", calls: 0, warning: "delete callback is empty on null!" },
                { tag: "not a function", callback: "text", calls: 0, warning: "delete callback is not a function!" }
            ]
        }
        function test_clearAllCallback(data) {
            var calls = 0
            var props = {}
            if (data.callback === "function")
                props.deleteCallback = function () { calls += 1 }
            else if (data.callback === "text")
                props.deleteCallback = "clear"
            var wizard = open("ClearAllNotificationsWarning.qml", props)
            // A missing or wrong callback is reported, never called.
            if (data.warning !== "")
                qmlWarnings.ignore(new RegExp(data.warning))
            wizard.deleteAll()
            compare(calls, data.calls)
            compare(root.wizardLoader.item, null)
        }

        function test_clearAllCancelDeletesNothing() {
            var calls = 0
            var wizard = open("ClearAllNotificationsWarning.qml", { deleteCallback: function () { calls += 1 } })
            mouseClick(wizard.currentPage.leftButton)
            compare(calls, 0)
            compare(root.wizardLoader.item, null)
        }

        function test_diskCheckRunningNoticeClosesOnlyItself() {
            root.showWizard("qrc:///qml/Wizards/Warnings/NoProtectionRAID0Warning.qml")
            var scheduled = 0
            root.popupLoader.showPopup("qrc:///qml/Wizards/Warnings/MediaPatrolPdIsRunningWarning.qml",
                                       { activityName: "Background initialization", callback: function () { scheduled += 1 } })
            var notice = root.popupLoader.item
            compare(notice.currentPage.text,
                    "Unable to start Background initialization due to a Disk check in progress. \nYou can schedule the Background initialization for another day or return here once the disk check is complete.")
            compare(notice.currentPage.leftButton.caption, "Later")
            mouseClick(notice.currentPage.leftButton)
            compare(root.popupLoader.item, null)
            compare(scheduled, 0)
            verify(root.wizardLoader.item !== null, "the wizard beneath stays open")

            root.popupLoader.showPopup("qrc:///qml/Wizards/Warnings/MediaPatrolPdIsRunningWarning.qml",
                                       { activityName: "Consistency check" })
            // Opened without a schedule callback: Schedule reports it and closes the notice alone.
            qmlWarnings.ignore(/callback is not a function!/)
            root.popupLoader.item.schedule()
            compare(root.popupLoader.item, null)
            verify(root.wizardLoader.item !== null)
        }
    }
}

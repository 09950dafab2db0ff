import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import StorageTests 1.0
import "qrc:/qml/Styles"
import "qrc:/qml/Controls"

Item {
    id: root
    width: 1000
    height: 700

    // The main window's popup layer.
    Loader {
        id: popupLoader
        anchors.fill: parent
        z: 1
        function closePopup() { sourceComponent = undefined }
    }

    Component {
        id: summaryComponent
        ProgressBar {
            width: 600
            height: 40
        }
    }
    Component {
        id: rowComponent
        TaskViewItem {
            width: 500
        }
    }

    TestCase {
        name: "TaskView"
        when: windowShown

        // The job list the summary made on "Show more"; null once it has been dropped.
        function taskViewOf(summary) {
            return findChild(summary, "taskViewLoader").item
        }
        function job(props) {
            var row = { description: "Consistency check on <b>Array</b>", percentage: 40, supportBGAControl: false,
                        supportRetry: false, supportAbort: false, supportBGAPercentage: true, running: false,
                        paused: false, aborted: false, failed: false, autoPaused: false, ready: false }
            for (var key in props)
                row[key] = props[key]
            return row
        }
        function init() {
            BackgroundTaskListModel.setRows([])
            BackgroundTaskListModel.setCounts(0, 0, 0, 0, 0, 0)
            BackgroundTaskListModel.calls = []
            NotificationReceiver.eventsFound = false
            NotificationReceiver.fetchCount = 0
            PackageVDListModel.fetchCount = 0
            PDListModel.fetchCount = 0
        }
        function cleanup() {
            popupLoader.sourceComponent = undefined
        }

        function test_summaryTextUsesPluralsInOrder_data() {
            return [
                { tag: "running and paused with auto-paused", counts: [0, 1, 1, 1, 0, 0],
                  text: "1 job running, 2 jobs paused" },
                { tag: "every state", counts: [2, 1, 0, 0, 1, 3],
                  text: "2 jobs ready, 1 job running, 1 job aborted, 3 jobs failed" },
                { tag: "auto-paused alone counts as paused", counts: [0, 0, 0, 1, 0, 0], text: "1 job paused" },
                { tag: "nothing", counts: [0, 0, 0, 0, 0, 0], text: "" }
            ]
        }
        function test_summaryTextUsesPluralsInOrder(data) {
            var summary = createTemporaryObject(summaryComponent, root)
            var c = data.counts
            BackgroundTaskListModel.setCounts(c[0], c[1], c[2], c[3], c[4], c[5])
            compare(summary.statusString, data.text)
            compare(findChild(summary, "summaryText").text, data.text)
        }

        function test_summaryShownOnlyWithJobs() {
            var summary = createTemporaryObject(summaryComponent, root)
            verify(!summary.visible)
            BackgroundTaskListModel.setRows([job({ running: true })])
            verify(summary.visible)
        }

        function test_rowStateFollowsFlagPrecedence_data() {
            return [
                { tag: "running wins", flags: { running: true, paused: true, failed: true }, state: "running" },
                { tag: "paused", flags: { paused: true, aborted: true }, state: "paused" },
                { tag: "aborted before failed", flags: { aborted: true, failed: true }, state: "aborted" },
                { tag: "failed before auto-paused", flags: { failed: true, autoPaused: true }, state: "failed" },
                { tag: "auto-paused", flags: { autoPaused: true }, state: "autoPaused" },
                { tag: "ready is done", flags: { ready: true }, state: "done" },
                { tag: "no status is done", flags: {}, state: "done" }
            ]
        }
        function test_rowStateFollowsFlagPrecedence(data) {
            var summary = createTemporaryObject(summaryComponent, root)
            BackgroundTaskListModel.setRows([job({ running: true })])
            summary.showTaskView()
            compare(taskViewOf(summary).rowState(job(data.flags)), data.state)
        }

        // Which buttons a row shows, with which icon, for each state and flag set.
        function test_rowButtons_data() {
            return [
                { tag: "done", state: "done", flags: {}, left: false, right: true, rightIcon: "job_done" },
                { tag: "running with control", state: "running", flags: { supportBGAControl: true },
                  left: true, leftIcon: "job_pause", right: false },
                { tag: "running rebuild, abort refused", state: "running",
                  flags: { supportBGAControl: true, supportAbort: false }, left: true, leftIcon: "job_pause", right: false },
                { tag: "running with abort", state: "running", flags: { supportAbort: true },
                  left: false, right: true, rightIcon: "job_cancel" },
                { tag: "paused", state: "paused", flags: { supportBGAControl: true, supportAbort: true },
                  left: true, leftIcon: "job_play", right: true, rightIcon: "job_cancel" },
                { tag: "aborted", state: "aborted", flags: { supportBGAControl: true },
                  left: false, right: true, rightIcon: "job_cancel" },
                { tag: "failed with retry", state: "failed", flags: { supportBGAControl: true, supportRetry: true },
                  left: true, leftIcon: "job_retry", right: false },
                { tag: "failed media patrol", state: "failed", flags: { supportBGAControl: true, supportAbort: true },
                  left: false, right: true, rightIcon: "job_cancel" },
                { tag: "auto-paused", state: "autoPaused", flags: { supportBGAControl: true, supportAbort: true },
                  left: false, right: true, rightIcon: "job_cancel" }
            ]
        }
        function test_rowButtons(data) {
            var props = { state: data.state }
            for (var key in data.flags)
                props[key] = data.flags[key]
            var row = createTemporaryObject(rowComponent, root, props)
            var left = findChild(row, "leftButton")
            var right = findChild(row, "rightButton")
            compare(left.visible, data.left)
            compare(right.visible, data.right)
            if (data.left)
                verify(String(left.source).indexOf(data.leftIcon) >= 0, left.source)
            if (data.right)
                verify(String(right.source).indexOf(data.rightIcon) >= 0, right.source)
        }

        // The row's icons are shown tinted in one grey: each is drawn in that grey alone, so that no
        // state's icon stands out in a colour of its own.
        function test_rowIconsShowInTheTintGreyOnly_data() {
            return [
                { tag: "done", state: "done", flags: {}, button: "rightButton" },
                { tag: "cancel", state: "aborted", flags: {}, button: "rightButton" },
                { tag: "pause", state: "running", flags: { supportBGAControl: true }, button: "leftButton" },
                { tag: "play", state: "paused", flags: { supportBGAControl: true }, button: "leftButton" },
                { tag: "retry", state: "failed", flags: { supportBGAControl: true, supportRetry: true },
                  button: "leftButton" }
            ]
        }
        function test_rowIconsShowInTheTintGreyOnly(data) {
            var props = { state: data.state }
            for (var key in data.flags)
                props[key] = data.flags[key]
            var row = createTemporaryObject(rowComponent, root, props)
            var button = findChild(row, data.button)
            verify(button.visible)
            var pixels = IconPixels.count(String(button.source), 48)
            verify(pixels[0] > 0, "the icon has pixels: " + button.source)
            compare(pixels[1], 0, "coloured pixels in " + button.source)
        }

        function test_rowTitleEscapesDeviceTextAndMarksFailures_data() {
            return [
                { tag: "running", state: "running", title: "Check &lt;b&gt;Array&lt;/b&gt;" },
                { tag: "failed", state: "failed", title: "<font color='#ff0000'>Failed</font> Check &lt;b&gt;Array&lt;/b&gt;" },
                { tag: "aborted", state: "aborted", title: "<font color='#ff0000'>Aborted</font> Check &lt;b&gt;Array&lt;/b&gt;" }
            ]
        }
        function test_rowTitleEscapesDeviceTextAndMarksFailures(data) {
            var row = createTemporaryObject(rowComponent, root, { state: data.state, taskTitle: "Check <b>Array</b>" })
            compare(findChild(row, "title").text, data.title)
        }

        function test_rowProgressAndPercentage() {
            var row = createTemporaryObject(rowComponent, root, { percentage: 25, supportBGAPercentage: false })
            var groove = findChild(row, "groove")
            tryVerify(function () { return groove.width > 0 })
            compare(findChild(row, "progress").width, groove.width / 4)
            verify(!findChild(row, "percentageText").visible, "no percentage text without support")
            row.supportBGAPercentage = true
            verify(findChild(row, "percentageText").visible)
            compare(findChild(row, "percentageText").text, "25%")
            row.state = "autoPaused"
            verify(Qt.colorEqual(findChild(row, "title").color, AppStyle.greyHovered))
            verify(Qt.colorEqual(findChild(row, "percentageText").color, AppStyle.greyHovered))
        }

        // Left and right actions: what is sent, and whether the lists are refreshed afterwards.
        function test_actions_data() {
            return [
                { tag: "pause running", side: "left", state: "running", calls: ["pause:1"], fetch: 1 },
                { tag: "resume paused", side: "left", state: "paused", calls: ["resume:1"], fetch: 1 },
                { tag: "restart aborted", side: "left", state: "aborted", calls: ["restart:1"], fetch: 1 },
                { tag: "retry failed", side: "left", state: "failed", calls: ["restart:1"], fetch: 1 },
                { tag: "left of done does nothing", side: "left", state: "done", calls: [], fetch: 0 },
                { tag: "left of auto-paused does nothing", side: "left", state: "autoPaused", calls: [], fetch: 0 },
                { tag: "abort running", side: "right", state: "running", calls: ["abort:1"], fetch: 1 },
                { tag: "abort paused", side: "right", state: "paused", calls: ["abort:1"], fetch: 1 },
                { tag: "remove aborted", side: "right", state: "aborted", calls: ["remove:1"], fetch: 0 },
                { tag: "remove failed", side: "right", state: "failed", calls: ["remove:1"], fetch: 0 },
                { tag: "remove auto-paused", side: "right", state: "autoPaused", calls: ["remove:1"], fetch: 0 },
                { tag: "remove ready", side: "right", state: "done", ready: true, calls: ["remove:1"], fetch: 0 },
                { tag: "no status stays", side: "right", state: "done", ready: false, calls: [], fetch: 0 }
            ]
        }
        function test_actions(data) {
            var summary = createTemporaryObject(summaryComponent, root)
            BackgroundTaskListModel.setRows([job({}), job({}), job({})])
            summary.showTaskView()
            var view = taskViewOf(summary)
            if (data.side === "left")
                view.leftAction(1, data.state)
            else
                view.rightAction(1, data.state, !!data.ready)
            compare(BackgroundTaskListModel.calls, data.calls)
            compare(NotificationReceiver.fetchCount, data.fetch)
            compare(PackageVDListModel.fetchCount, data.fetch, "no events: the array list is refetched")
            compare(PDListModel.fetchCount, data.fetch, "no events: the disk list is refetched")
        }

        function test_eventsFoundSkipListRefetch() {
            var summary = createTemporaryObject(summaryComponent, root)
            BackgroundTaskListModel.setRows([job({ running: true, supportAbort: true })])
            summary.showTaskView()
            NotificationReceiver.eventsFound = true
            taskViewOf(summary).rightAction(0, "running", false)
            compare(BackgroundTaskListModel.calls, ["abort:0"])
            compare(NotificationReceiver.fetchCount, 1)
            compare(PackageVDListModel.fetchCount, 0)
            compare(PDListModel.fetchCount, 0)
        }

        function test_clickingRowButtonsInThePopup() {
            var summary = createTemporaryObject(summaryComponent, root)
            BackgroundTaskListModel.setRows([job({ running: true, supportBGAControl: true, supportAbort: true }),
                                             job({ ready: true })])
            BackgroundTaskListModel.setCounts(1, 1, 0, 0, 0, 0)
            mouseClick(findChild(summary, "showMoreLink"))
            var view = taskViewOf(summary)
            verify(view && view.showing)
            compare(view.popupX, (root.width - 610) / 2, "centred in the window")
            compare(view.popupMaxHeight, root.height - 72, "the popup layer less the top margin")
            tryVerify(function () { return findChild(popupLoader.item, "taskRow1") !== null })
            compare(findChild(popupLoader.item, "headerText").text, "1 job ready, 1 job running")
            var frame = findChild(popupLoader.item, "taskViewFrame")
            tryCompare(frame, "y", frame.restY, 3000)
            mouseClick(findChild(findChild(popupLoader.item, "taskRow0"), "leftButton"))
            compare(BackgroundTaskListModel.calls, ["pause:0"])
            compare(NotificationReceiver.fetchCount, 1)
            mouseClick(findChild(findChild(popupLoader.item, "taskRow1"), "rightButton"))
            compare(BackgroundTaskListModel.calls, ["pause:0", "remove:1"])
            compare(BackgroundTaskListModel.count, 1)
        }

        function test_popupClosesWhenTheListEmpties() {
            var summary = createTemporaryObject(summaryComponent, root)
            BackgroundTaskListModel.setRows([job({ ready: true })])
            summary.showTaskView()
            var view = taskViewOf(summary)
            verify(view.opened)
            var frame = findChild(popupLoader.item, "taskViewFrame")
            tryCompare(frame, "y", frame.restY, 3000)
            BackgroundTaskListModel.remove(0)
            verify(!view.opened, "closing starts at once")
            tryVerify(function () { return popupLoader.item === null }, 3000, "the popup slid away and was hidden")
            tryVerify(function () { return taskViewOf(summary) === null }, 1000, "and was dropped")
            verify(!summary.visible)
        }

        function test_showLessAndOutsideClickClose_data() {
            return [ { tag: "show less" }, { tag: "outside click" } ]
        }
        function test_showLessAndOutsideClickClose(data) {
            var summary = createTemporaryObject(summaryComponent, root)
            BackgroundTaskListModel.setRows([job({ running: true })])
            summary.showTaskView()
            var frame = findChild(popupLoader.item, "taskViewFrame")
            tryCompare(frame, "y", frame.restY, 3000)
            if (data.tag === "show less")
                mouseClick(findChild(popupLoader.item, "showLessLink"))
            else
                mouseClick(popupLoader, 5, 5)
            verify(!taskViewOf(summary).opened)
            tryVerify(function () { return popupLoader.item === null }, 3000)
        }
    }
}

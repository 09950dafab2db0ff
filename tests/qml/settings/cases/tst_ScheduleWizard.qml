import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import SettingsTest 1.0

// The schedule wizard: what it opens with, when "Create" may be pressed, what it sends, and when
// it closes by itself.
Item {
    id: root
    width: 900
    height: 700

    Loader { id: wizardLoader; anchors.fill: parent }
    Loader {
        id: popupLoader
        anchors.fill: parent
        function closePopup() { sourceComponent = undefined }
    }

    Component { id: arrayComponent; FakeArray {} }
    Component { id: scheduleComponent; ScheduleItem {} }
    Component { id: proxyComponent; FakeScheduleProxy {} }

    TestCase {
        name: "ScheduleWizard"
        when: windowShown

        readonly property string url: "qrc:///qml/Wizards/Schedule/ScheduleWizard.qml"

        function init() {
            ScheduleListModel.clear()
            PackageVDListModel.clear()
            PackageVDListModel.currentItem = arrayComponent.createObject(root, { id: 3 })
        }
        function cleanup() {
            popupLoader.sourceComponent = undefined
            wizardLoader.sourceComponent = undefined
            PackageVDListModel.currentItem = null
        }
        function open(props) {
            wizardLoader.setSource(url, props || {})
            verify(wizardLoader.item !== null)
            return wizardLoader.item.currentPage
        }
        function closed() {
            return wizardLoader.item === null
        }
        function dayOffset(days) {
            var d = new Date()
            return new Date(d.getFullYear(), d.getMonth(), d.getDate() + days)
        }
        function sameDay(a, b) {
            return a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate()
        }

        function test_aBackgroundInitialisationIsScheduledOnceFromTomorrow() {
            var page = open({ modelIndex: 2, vdBGAType: EnumTypes.VDBGA_InitBackGround, notForToday: true,
                              scheduleType: EnumTypes.Schedule_RunOnce })
            compare(wizardLoader.item.title, "New schedule")
            compare(PackageVDListModel.extended, [2])
            var box = findChild(page, "repetitionBox")
            compare(box.count, 1)
            compare(box.currentIndex, 0)
            verify(sameDay(page.settingDate, dayOffset(1)))
            compare(page.startTime.getHours(), 10)
            compare(page.startTime.getMinutes(), 0)
            compare(page.rightButton.caption, "Create")
            verify(page.rightButton.enabled)
            // The date picker refuses today's day number.
            mouseClick(findChild(page, "dateButton"))
            verify(popupLoader.item !== null)
            var picker = findChild(page, "datePicker")
            verify(picker.currentDateLocked)
            verify(!picker.monthlyMode)
            verify(!picker.isDayAvailable(dayOffset(0)))
            popupLoader.sourceComponent = undefined
            var tomorrow = dayOffset(1)
            compare(Qt.formatDate(page.settingDate, "d MMMM yyyy"), findChild(page, "dateButton").caption)

            mouseClick(page.rightButton)
            compare(ScheduleListModel.added.length, 1)
            var sent = ScheduleListModel.added[0]
            compare(sent.job, EnumTypes.VDBGA_InitBackGround)
            compare(sent.repetition, EnumTypes.Schedule_RunOnce)
            compare(sent.time, "10:00")
            compare(Qt.formatDate(sent.date, "yyyy-MM-dd"), Qt.formatDate(tomorrow, "yyyy-MM-dd"))
            compare(sent.supplement, 0)
            tryVerify(closed)
        }

        // A schedule the device refuses is told on the page, which stays: "Create" may send it
        // again, "Cancel" ends the wizard.
        function test_aRefusedScheduleIsTold() {
            ScheduleListModel.accepts = false
            var page = open({ vdBGAType: EnumTypes.VDBGA_CheckOnly, scheduleType: EnumTypes.Schedule_Daily })
            var refusal = findChild(page, "refusedText")
            verify(!refusal.visible)
            mouseClick(page.rightButton)
            compare(ScheduleListModel.added.length, 1)
            compare(wizardLoader.item.currentPage, page, "the page stays")
            verify(refusal.visible)
            compare(refusal.text, "The device did not accept the schedule.")
            ScheduleListModel.accepts = true
            mouseClick(page.rightButton)
            compare(ScheduleListModel.added.length, 2)
            tryVerify(closed)
        }

        // The start date the user picks, with today the 12th of December 2030: the 12th of any month
        // not when the job may not run today.
        function test_startDate_data() {
            return [
                { tag: "yesterday", picked: new Date(2030, 11, 11), notForToday: false, taken: true },
                { tag: "today", picked: new Date(2030, 11, 12), notForToday: false, taken: true },
                { tag: "today, not for today", picked: new Date(2030, 11, 12), notForToday: true, taken: false },
                { tag: "tomorrow", picked: new Date(2030, 11, 13), notForToday: false, taken: true },
                { tag: "tomorrow, not for today", picked: new Date(2030, 11, 13), notForToday: true, taken: true },
                { tag: "next year", picked: new Date(2031, 0, 5), notForToday: false, taken: true },
                { tag: "last year's 12th, not for today", picked: new Date(2029, 11, 12), notForToday: true, taken: false }
            ]
        }
        function test_startDate(data) {
            var page = open({ vdBGAType: EnumTypes.VDBGA_CheckOnly, notForToday: data.notForToday,
                              scheduleType: EnumTypes.Schedule_RunOnce })
            page.today = new Date(2030, 11, 12, 15, 30)
            var first = data.notForToday ? new Date(2030, 11, 13) : new Date(2030, 11, 12)
            verify(sameDay(page.settingDate, first))
            mouseClick(findChild(page, "dateButton"))
            var picker = findChild(page, "datePicker")
            compare(picker.isDayAvailable(data.picked), data.taken)
            // A refused day changes nothing.
            picker.pick(data.picked, true)
            verify(sameDay(page.settingDate, data.taken ? data.picked : first))
            verify(page.rightButton.enabled)
        }

        function test_aCheckListsEveryRepetitionAndTodayIsAllowed() {
            var page = open({ vdBGAType: EnumTypes.VDBGA_CheckOnly })
            compare(findChild(page, "repetitionBox").count, 4)
            compare(findChild(page, "repetitionBox").currentIndex, 2)
            verify(sameDay(page.settingDate, dayOffset(0)))
            compare(PackageVDListModel.extended, [])
        }

        // The enabling rule of "Create"/"Save": the supplement must fit the repetition, and in
        // edit mode a job must be chosen.
        function test_createRule_data() {
            return [
                { tag: "run once, any supplement", type: EnumTypes.Schedule_RunOnce, supplement: 0, enabled: true },
                { tag: "daily, any supplement", type: EnumTypes.Schedule_Daily, supplement: 40, enabled: true },
                { tag: "weekly without a day", type: EnumTypes.Schedule_Weekly, supplement: 0, enabled: false },
                { tag: "weekly Monday", type: EnumTypes.Schedule_Weekly, supplement: 1, enabled: true },
                { tag: "weekly Sunday", type: EnumTypes.Schedule_Weekly, supplement: 7, enabled: true },
                { tag: "weekly eighth day", type: EnumTypes.Schedule_Weekly, supplement: 8, enabled: false },
                { tag: "monthly 0", type: EnumTypes.Schedule_Monthly, supplement: 0, enabled: false },
                { tag: "monthly 28th", type: EnumTypes.Schedule_Monthly, supplement: 28, enabled: true },
                { tag: "monthly 29th", type: EnumTypes.Schedule_Monthly, supplement: 29, enabled: false },
                { tag: "edit without a job", type: EnumTypes.Schedule_Daily, supplement: 0, edit: true,
                  job: EnumTypes.VDBGA_None, enabled: false },
                { tag: "edit with a job", type: EnumTypes.Schedule_Daily, supplement: 0, edit: true,
                  job: EnumTypes.VDBGA_CheckAndFix, enabled: true }
            ]
        }
        function test_createRule(data) {
            var page = open({ vdBGAType: EnumTypes.VDBGA_CheckOnly })
            page.repetition = data.type
            page.dateSupplement = data.supplement
            if (data.edit) {
                wizardLoader.item.editMode = true
                page.job = data.job
            }
            compare(page.rightButton.enabled, data.enabled)
            mouseClick(page.rightButton)
            compare(ScheduleListModel.added.length, data.enabled ? 1 : 0)
        }

        function test_weeklyWaitsForADay() {
            var page = open({ vdBGAType: EnumTypes.VDBGA_CheckAndFix })
            verify(findChild(page, "weekdays").visible)
            verify(!page.rightButton.enabled)
            mouseClick(findChild(page, "day3"))
            compare(page.dateSupplement, 3)
            verify(page.rightButton.enabled)
            // Days are exclusive.
            mouseClick(findChild(page, "day6"))
            compare(page.dateSupplement, 6)
            verify(!findChild(page, "day3").checked)
            verify(findChild(page, "day6").checked)
            // Choosing weekly again clears the days.
            page.chooseRepetition(EnumTypes.Schedule_Weekly)
            verify(!findChild(page, "day6").checked)
            verify(!page.rightButton.enabled)
            mouseClick(page.rightButton)
            compare(ScheduleListModel.added.length, 0)
        }

        function test_monthlyDayFollowsPickedDatesUpToThe28th() {
            var page = open({ vdBGAType: EnumTypes.VDBGA_CheckOnly })
            page.chooseDate(new Date(2027, 0, 30))
            page.chooseRepetition(EnumTypes.Schedule_Monthly)
            compare(page.dateSupplement, 30)
            verify(!page.rightButton.enabled)
            page.chooseDate(new Date(2027, 1, 12))
            compare(page.dateSupplement, 12)
            verify(page.rightButton.enabled)
            page.chooseDate(new Date(2027, 2, 30))
            compare(page.dateSupplement, 12)
            compare(findChild(page, "dateButton").caption, "30 March 2027")
            mouseClick(page.rightButton)
            compare(ScheduleListModel.added[0].supplement, 12)
            compare(Qt.formatDate(ScheduleListModel.added[0].date, "yyyy-MM-dd"), "2027-03-30")
        }

        function test_anotherArrayCloses_data() {
            return [
                { tag: "same array again stays", next: 3, closes: false },
                { tag: "another array", next: 4, closes: true },
                { tag: "no array", next: -1, closes: true }
            ]
        }
        function test_anotherArrayCloses(data) {
            open({ vdBGAType: EnumTypes.VDBGA_CheckOnly })
            PackageVDListModel.currentItem = data.next < 0 ? null : arrayComponent.createObject(root, { id: data.next })
            if (data.closes)
                tryVerify(closed)
            else
                verify(!closed())
        }

        function test_editReplacesTheSchedule() {
            PackageVDListModel.currentItem = arrayComponent.createObject(root, { id: 3, supportInitialization: false })
            var schedule = scheduleComponent.createObject(root, {
                id: 42, settingDateString: "20271224", settingTimeString: "0930",
                vdBGAType: EnumTypes.VDBGA_CheckOnly, scheduleType: EnumTypes.Schedule_Monthly, settingDateSupplement: 24 })
            var proxy = proxyComponent.createObject(root, { ids: [7, 42] })
            var page = open({ editMode: true, editableScheduleItem: schedule, proxyModel: proxy })
            compare(wizardLoader.item.title, "Edit schedule")
            compare(page.rightButton.caption, "Save")
            compare(findChild(page, "repetitionBox").currentIndex, 3)
            compare(findChild(page, "dateButton").caption, "24 December 2027")
            compare(page.startTime.getHours(), 9)
            compare(page.startTime.getMinutes(), 30)
            verify(findChild(page, "jobs").visible)
            verify(findChild(page, "job" + EnumTypes.VDBGA_CheckOnly).visible)
            verify(findChild(page, "job" + EnumTypes.VDBGA_CheckOnly).checked)
            verify(!findChild(page, "job" + EnumTypes.VDBGA_InitBackGround).visible)
            mouseClick(findChild(page, "job" + EnumTypes.VDBGA_CheckAndFix))
            mouseClick(page.rightButton)
            compare(proxy.removed, [1])
            compare(ScheduleListModel.added.length, 1)
            compare(ScheduleListModel.added[0].job, EnumTypes.VDBGA_CheckAndFix)
            compare(ScheduleListModel.added[0].supplement, 24)
            compare(ScheduleListModel.added[0].time, "09:30")
            tryVerify(closed)
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import KelvorQml 2.10
import "../../Styles"
import "../../Controls"
import "../../Popups"
import ".."

// How often the job repeats, from which date and at what time; in edit mode also which job.
ButtonsWizardPage {
    id: page
    objectName: "addJobPhase"

    readonly property bool editMode: wizard ? wizard.editMode : false
    readonly property bool notForToday: wizard ? wizard.notForToday : false
    readonly property var array: wizard ? wizard.currentPackageVDItem : null

    // Today, from which the first start date follows.
    property date today: new Date()
    readonly property date earliestDate: firstDate(today)
    property date settingDate: earliestDate
    property date startTime: new Date(2000, 0, 1, 10, 0)
    property int job: wizard ? wizard.vdBGAType : EnumTypes.VDBGA_None
    property int repetition: wizard ? wizard.scheduleType : EnumTypes.Schedule_Weekly
    // The day of the week (1 Monday to 7 Sunday) for weekly jobs, of the month for monthly ones.
    property int dateSupplement: 0
    // The device did not accept the last schedule sent.
    property bool refused: false

    readonly property bool createEnabled: canCreate(editMode, job, repetition, dateSupplement)
    readonly property var repetitions: job === EnumTypes.VDBGA_InitBackGround
                                       ? [EnumTypes.Schedule_RunOnce]
                                       : [EnumTypes.Schedule_RunOnce, EnumTypes.Schedule_Daily,
                                          EnumTypes.Schedule_Weekly, EnumTypes.Schedule_Monthly]
    readonly property var dayNames: [qsTr("Mon", "Abbreviation for the days"), qsTr("Tue", "Abbreviation for the days"),
                                     qsTr("Wed", "Abbreviation for the days"), qsTr("Thu", "Abbreviation for the days"),
                                     qsTr("Fri", "Abbreviation for the days"), qsTr("Sat", "Abbreviation for the days"),
                                     qsTr("Sun", "Abbreviation for the days")]

    function firstDate(day) {
        var date = new Date(day.getFullYear(), day.getMonth(), day.getDate())
        if (notForToday)
            date.setDate(date.getDate() + 1)
        return date
    }
    function supplementFits(type, supplement) {
        switch (type) {
        case EnumTypes.Schedule_RunOnce:
        case EnumTypes.Schedule_Daily:
            return true
        case EnumTypes.Schedule_Weekly:
            return supplement >= 1 && supplement <= 7
        case EnumTypes.Schedule_Monthly:
            return supplement >= 1 && supplement <= 28
        default:
            return false
        }
    }
    function canCreate(edit, chosenJob, type, supplement) {
        if (edit && (chosenJob === EnumTypes.VDBGA_None || chosenJob === EnumTypes.VDBGA_Undefined))
            return false
        return supplementFits(type, supplement)
    }
    function chooseRepetition(type) {
        repetition = type
        if (type === EnumTypes.Schedule_Monthly)
            dateSupplement = settingDate.getDate()
        else if (type === EnumTypes.Schedule_Weekly)
            dateSupplement = 0
    }
    function chooseDate(date) {
        settingDate = date
        // A day every month has becomes the monthly day; a later one keeps the previous choice.
        if (repetition === EnumTypes.Schedule_Monthly && date.getDate() >= 1 && date.getDate() <= 28)
            dateSupplement = date.getDate()
    }
    function takeEditedSchedule(item) {
        if (!item)
            return
        settingDate = item.settingDate
        startTime = item.settingTime
        job = item.vdBGAType
        repetition = item.scheduleType
        dateSupplement = item.settingDateSupplement
    }
    // The edited schedule's row in the wizard's proxy, found by its id.
    function editedRow() {
        var model = wizard.proxyModel
        var item = wizard.editableScheduleItem
        if (!model || !item)
            return -1
        for (var row = 0; row < model.rowCount(); ++row) {
            if (model.data(model.index(row, 0), scheduleIdRole) === item.id)
                return row
        }
        return -1
    }
    // The list role of a schedule's id (roles follow the item's properties from 257).
    readonly property int scheduleIdRole: 260

    function create() {
        if (!createEnabled)
            return
        if (editMode) {
            var row = editedRow()
            if (row >= 0)
                wizard.proxyModel.remove(row)
        }
        // No page shows the schedules: a schedule the device refused is told here, not closed over
        // as if it had been made.
        refused = !ScheduleListModel.addSchedule(job, repetition, startTime, settingDate, dateSupplement)
        if (!refused)
            wizard.closeWizard()
    }
    function dateText(day) {
        return day.toLocaleDateString(Qt.locale(), "d MMMM yyyy")
    }
    bodyHeight: form.implicitHeight
    leftButton.caption: qsTr("Cancel")
    rightButton.caption: editMode ? qsTr("Save") : qsTr("Create")
    rightButton.enabled: createEnabled
    onLeftButtonClicked: wizard.closeWizard()
    onRightButtonClicked: create()

    Component.onCompleted: {
        if (editMode)
            takeEditedSchedule(wizard.editableScheduleItem)
        repetitionBox.currentIndex = repetitions.indexOf(repetition)
    }

    Column {
        id: form
        width: parent.width
        spacing: 20

        Row {
            spacing: 10
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Repeat: ")
                color: AppStyle.grey13
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.regularFontSize
            }
            ComboBox {
                id: repetitionBox
                objectName: "repetitionBox"
                width: 160
                titleColorScheme: AppStyle.grayTextScheme
                model: page.repetitions.map(function (type) { return RangeModel.scheduleDescription(type) })
                onActivated: page.chooseRepetition(page.repetitions[index])
            }
        }

        Row {
            objectName: "weekdays"
            spacing: 12
            visible: page.repetition === EnumTypes.Schedule_Weekly
            Repeater {
                model: page.dayNames
                CheckBox {
                    objectName: "day" + (index + 1)
                    text: modelData
                    checked: page.dateSupplement === index + 1
                    onClicked: {
                        page.dateSupplement = index + 1
                        checked = Qt.binding(function () { return page.dateSupplement === index + 1 })
                    }
                }
            }
        }

        Row {
            spacing: 10
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Start date")
                color: AppStyle.grey13
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.regularFontSize
            }
            PushButton {
                id: dateButton
                objectName: "dateButton"
                colorScheme: AppStyle.greyScheme
                width: Math.max(160, implicitWidth)
                caption: page.dateText(page.settingDate)
                onClicked: {
                    var p = dateButton.mapToItem(null, 0, dateButton.height)
                    datePicker.popupX = p.x
                    datePicker.popupY = p.y
                    datePicker.selectedDate = page.settingDate
                    datePicker.showPopup()
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("at")
                color: AppStyle.grey13
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.regularFontSize
            }
            TimePicker {
                id: timePicker
                objectName: "timePicker"
                anchors.verticalCenter: parent.verticalCenter
                selectedTime: page.startTime
                onSelectedTimeChanged: page.startTime = selectedTime
            }
        }

        Column {
            objectName: "jobs"
            spacing: 10
            visible: page.editMode
            QC1.ExclusiveGroup { id: jobGroup }
            Repeater {
                model: [
                    { job: EnumTypes.VDBGA_CheckOnly, supported: page.array ? page.array.supportConsistencyCheck : false },
                    { job: EnumTypes.VDBGA_CheckAndFix, supported: page.array ? page.array.supportConsistencyCheckAndFix : false },
                    { job: EnumTypes.VDBGA_InitBackGround, supported: page.array ? page.array.supportInitialization : false }
                ]
                RadioButton {
                    objectName: "job" + modelData.job
                    visible: modelData.supported
                    exclusiveGroup: jobGroup
                    text: RangeModel.vdBGADescription(modelData.job)
                    checked: page.job === modelData.job
                    onClicked: page.job = modelData.job
                }
            }
        }

        Text {
            objectName: "refusedText"
            width: parent.width
            visible: page.refused
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTr("The device did not accept the schedule.")
            color: AppStyle.redRegular
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.regularFontSize
        }
    }

    DatePickerPopup {
        id: datePicker
        objectName: "datePicker"
        today: page.today
        monthlyMode: page.repetition === EnumTypes.Schedule_Monthly
        currentDateLocked: page.notForToday
        onClicked: page.chooseDate(date)
    }
}

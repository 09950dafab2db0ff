import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import QtQuick.Controls.Styles 1.4
import "../Styles"

// A small calendar over the window. In monthly mode only the days every month has (1 to 28) can
// be picked; with the current date locked, today's day number cannot be picked in any month.
Popup {
    id: picker

    property date selectedDate: new Date()
    property bool monthlyMode: false
    property bool currentDateLocked: false
    property date today: new Date()
    property date minimumDate: new Date(1, 0, 1)
    property date maximumDate: new Date(4000, 0, 1)
    readonly property int boxWidth: 260
    readonly property int boxHeight: 190

    signal clicked(date date)

    substrateColor: "transparent"
    onFocusLost: hidePopup()

    function isDayAvailable(day) {
        if (!inValidRange(day))
            return false
        if (monthlyMode && day.getDate() > 28)
            return false
        if (currentDateLocked && day.getDate() === today.getDate())
            return false
        return true
    }
    // By calendar day: the time of day of either side plays no part.
    function inValidRange(day) {
        var d = new Date(day.getFullYear(), day.getMonth(), day.getDate())
        var first = new Date(minimumDate.getFullYear(), minimumDate.getMonth(), minimumDate.getDate())
        var last = new Date(maximumDate.getFullYear(), maximumDate.getMonth(), maximumDate.getDate())
        return d >= first && d <= last
    }
    function sameDay(a, b) {
        return a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate()
    }
    // A click on a day; refused days change nothing.
    function pick(day, closeAfter) {
        if (!isDayAvailable(day))
            return false
        selectedDate = day
        clicked(day)
        if (closeAfter)
            hidePopup()
        return true
    }

    popupBody: PopupBorders {
        boxWidth: picker.boxWidth
        boxHeight: picker.boxHeight
        QC1.Calendar {
            id: calendar
            width: picker.boxWidth - 4
            height: picker.boxHeight - 8
            selectedDate: picker.selectedDate
            minimumDate: picker.minimumDate
            maximumDate: picker.maximumDate
            frameVisible: false
            weekNumbersVisible: false
            onClicked: {
                if (!picker.pick(date, false))
                    selectedDate = picker.selectedDate
            }
            onDoubleClicked: picker.pick(date, true)
            style: CalendarStyle {
                gridVisible: false
                background: Rectangle { color: AppStyle.white }
                navigationBar: Item {
                    implicitHeight: 28
                    Text {
                        anchors.centerIn: parent
                        text: styleData.title
                        color: AppStyle.grey13
                        font.family: AppFonts.latoBold
                        font.pixelSize: AppStyle.smallFontSize
                    }
                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u2039"
                        color: AppStyle.blueRegular
                        font.pixelSize: AppStyle.largeFontSize
                        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: control.showPreviousMonth() }
                    }
                    Text {
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u203A"
                        color: AppStyle.blueRegular
                        font.pixelSize: AppStyle.largeFontSize
                        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: control.showNextMonth() }
                    }
                }
                dayOfWeekDelegate: Text {
                    height: 18
                    text: control.__locale.dayName(styleData.dayOfWeek, control.dayOfWeekFormat).substring(0, 2)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: AppStyle.grey60
                    font.family: AppFonts.latoRegular
                    font.pixelSize: AppStyle.smallerThanSmallFontSize
                }
                dayDelegate: Item {
                    readonly property bool available: picker.isDayAvailable(styleData.date)
                    readonly property bool isToday: picker.sameDay(styleData.date, picker.today)
                    Rectangle {
                        anchors.centerIn: parent
                        width: Math.min(parent.width, parent.height) - 2
                        height: width
                        radius: width / 2
                        color: styleData.selected ? AppStyle.blueRegular : isToday ? AppStyle.grey90 : AppStyle.transparent
                    }
                    Text {
                        anchors.centerIn: parent
                        text: styleData.date.getDate()
                        font.family: AppFonts.latoRegular
                        font.pixelSize: AppStyle.smallerThanSmallFontSize
                        color: styleData.selected ? AppStyle.white
                             : (!styleData.valid || !available) ? AppStyle.redRegular
                             : !styleData.visibleMonth ? AppStyle.grey60 : AppStyle.grey13
                    }
                }
            }
        }
    }
}

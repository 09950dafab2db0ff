import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import KelvorQml 2.10
import "Controls"
import "Popups"
import "Styles"

// The event log of the selected adapter: a paged table that can be filtered by severity, sorted by
// category or date, downloaded and cleared. A page of the table holds whole rows, as many as the
// window has room for and at least six; a window too low for six scrolls the page.
ScrollablePage {
    id: page
    objectName: "pageNotifications"

    readonly property var adapter: AdapterListModel.currentItem
    readonly property alias events: events
    readonly property alias seenTimer: seenTimer
    readonly property alias fileDialog: fileDialog
    readonly property alias rows: rows
    readonly property alias paginator: paginator
    readonly property alias filterButton: filterButton
    readonly property alias filterDropDown: filterDropDown
    readonly property int rowHeight: 44
    readonly property int minimumRows: 6
    // Everything above and below the rows: header, filter, column titles and the page links.
    readonly property int paginatorGap: 10
    readonly property real frameHeight: table.y + rows.y + paginatorGap + paginator.height
    readonly property int rowsPerPage: Math.max(minimumRows, Math.floor((height - frameHeight) / rowHeight))

    hScrollEnabled: false
    bodyWidth: width
    bodyHeight: frameHeight + rowsPerPage * rowHeight

    // The date and time of an event in the interface language's style.
    function dateText(dateTime, locale) {
        if (!dateTime)
            return ""
        var name = locale.name
        var cjk = name === "zh_CN" || name === "zh_TW" || name === "ja_JP"
        var date = dateTime.toLocaleDateString(locale, cjk ? "yyyy年MM月dd日" : "d MMMM yyyy")
        var time = name === "ja_JP" ? dateTime.toLocaleTimeString(locale, "aph時m分")
                 : cjk ? dateTime.toLocaleTimeString(locale, "aph点m分")
                 : dateTime.toLocaleTimeString(locale, Locale.ShortFormat)
        return (cjk ? qsTr("%1 %2") : qsTr("%1 at %2")).arg(date).arg(time)
    }
    // The arrow beside a column title: "down", "up" or "" when the column is not the sort column.
    function sortArrow(column) {
        if (events.sortRoleName !== column)
            return ""
        return events.sortOrder === Qt.DescendingOrder ? "down" : "up"
    }
    function clearAll() {
        events.clearAll()
        if (typeof messenger !== "undefined" && messenger)
            messenger.noMoreNewEvents()
    }
    function toggleFilter() {
        if (filterDropDown.showing)
            filterDropDown.close()
        else
            filterDropDown.open(filterTitle, 0, 0)
    }
    // Once the file dialog has closed, a log that could not be written is no silent failure.
    function saveLog(url) {
        if (!events.downloadLog(url))
            showWizard("qrc:///qml/Wizards/Warnings/EventsLogNotSavedWarning.qml")
    }
    function askClearAll() {
        showWizard("qrc:///qml/Wizards/Warnings/ClearAllNotificationsWarning.qml",
                   { deleteCallback: function () { page.clearAll() } })
    }

    EventSortingProxyModel {
        id: events
        sourceModel: EventListModel
        adapterSN: page.adapter ? page.adapter.serial : ""
        // While the page shows, new events count as seen.
        onCountChanged: seenTimer.restart()
    }
    Timer {
        id: seenTimer
        interval: 100
        onTriggered: {
            if (typeof messenger !== "undefined" && messenger)
                messenger.noMoreNewEvents()
        }
    }

    Platform.FileDialog {
        id: fileDialog
        title: qsTr("Download events log")
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.HomeLocation)
        fileMode: Platform.FileDialog.SaveFile
        nameFilters: [qsTr("%1 (*.log)").arg(qsTr("Kelvor log files")), qsTr("%1 (*.*)").arg(qsTr("All files"))]
        onAccepted: page.saveLog(file)
        onRejected: LogUI.info("FileDialog: Canceled")
    }

    PageHeaderItem {
        id: header
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.top: parent.top
        text: qsTr("Notifications")
        leftButtonCaption: qsTr("Download log")
        rightButtonCaption: qsTr("Clear All")
        onLeftButtonClicked: fileDialog.open()
        onRightButtonClicked: page.askClearAll()
    }

    Item {
        id: filterRow
        anchors.top: header.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.leftMargin: 20
        width: filterTitle.implicitWidth + 24
        height: 28
        Text {
            id: filterTitle
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Filter")
            color: AppStyle.blueRegular
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.regularFontSize
        }
        Image {
            anchors.left: filterTitle.right
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: AppStyle.downBlueIcon
            sourceSize: Qt.size(width, height)
        }
        MouseArea {
            id: filterButton
            objectName: "filterButton"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: page.toggleFilter()
        }
        DropDown {
            id: filterDropDown
            anchor: Item.BottomLeft
            Column {
                padding: 12
                spacing: 8
                CheckBox {
                    objectName: "infoFilter"
                    text: qsTr("Informational")
                    checked: events.infoSeverityFilter
                    onClicked: events.infoSeverityFilter = checked
                }
                CheckBox {
                    objectName: "warningFilter"
                    text: qsTr("Warning")
                    checked: events.warningSeverityFilter
                    onClicked: events.warningSeverityFilter = checked
                }
                CheckBox {
                    objectName: "errorFilter"
                    text: qsTr("Error")
                    checked: events.criticalSeverityFilter
                    onClicked: events.criticalSeverityFilter = checked
                }
            }
        }
    }

    Item {
        id: table
        anchors.top: filterRow.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: parent.right
        height: rows.y + rows.height
        readonly property real eventWidth: width * 0.53
        readonly property real categoryWidth: width * 0.22
        readonly property real dateWidth: width * 0.25

        Row {
            id: tableHeader
            height: 30
            Item { width: table.eventWidth; height: parent.height }
            Repeater {
                model: [{ title: qsTr("CATEGORY"), role: "source" }, { title: qsTr("DATE"), role: "dateTime" }]
                Item {
                    width: modelData.role === "source" ? table.categoryWidth : table.dateWidth
                    height: tableHeader.height
                    TableHeaderLabel {
                        id: columnTitle
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.title
                    }
                    Image {
                        anchors.left: columnTitle.right
                        anchors.leftMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        visible: page.sortArrow(modelData.role) !== ""
                        source: page.sortArrow(modelData.role) === "down" ? AppStyle.downBlackIcon : AppStyle.upBlackIcon
                        sourceSize: Qt.size(width, height)
                    }
                    MouseArea {
                        objectName: modelData.role + "Sort"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: modelData.role === "source" ? events.sortByEventSource() : events.sortByEventDate()
                    }
                }
            }
        }
        HorizontalLine { id: headerLine; anchors.top: tableHeader.bottom; width: parent.width }

        ListView {
            id: rows
            objectName: "eventRows"
            anchors.top: headerLine.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            // Whole rows per page, at least six: a page of the paginator is this height.
            height: page.rowsPerPage * page.rowHeight
            interactive: false
            clip: true
            model: events
            delegate: Rectangle {
                id: row
                width: rows.width
                height: page.rowHeight
                color: rowArea.containsMouse ? AppStyle.grey95 : AppStyle.transparent
                readonly property string dateString: page.dateText(model.dateTime, Qt.locale())
                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onContainsMouseChanged: {
                        if (containsMouse && (descriptionText.truncated || dateText.truncated))
                            fullText.open(descriptionText, 0, 0)
                        else if (!containsMouse)
                            fullText.close()
                    }
                }
                Row {
                    anchors.fill: parent
                    Item {
                        width: table.eventWidth
                        height: parent.height
                        StatusIcon {
                            id: icon
                            anchors.verticalCenter: parent.verticalCenter
                            severityType: model.evtSeverity
                        }
                        Text {
                            id: descriptionText
                            objectName: "eventDescription"
                            anchors.left: icon.right
                            anchors.leftMargin: 10
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: model.description
                            color: AppStyle.grey13
                            font.family: AppFonts.latoRegular
                            font.pixelSize: AppStyle.smallFontSize
                        }
                    }
                    Text {
                        width: table.categoryWidth
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: model.source
                        color: AppStyle.grey30
                        font.family: AppFonts.latoRegular
                        font.pixelSize: AppStyle.smallFontSize
                    }
                    Item {
                        width: table.dateWidth
                        height: parent.height
                        Text {
                            id: dateText
                            objectName: "eventDate"
                            anchors.left: parent.left
                            anchors.right: deleteLink.visible ? deleteLink.left : parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            // The date and time are read whole: a column too narrow for them on
                            // one line takes them on two.
                            wrapMode: Text.WordWrap
                            textFormat: Text.PlainText
                            text: row.dateString
                            color: AppStyle.grey30
                            font.family: AppFonts.latoRegular
                            font.pixelSize: AppStyle.smallFontSize
                        }
                        LinkItem {
                            id: deleteLink
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            visible: rowArea.containsMouse || hovered
                            text: qsTr("Delete")
                            font.pixelSize: AppStyle.smallFontSize
                            onClicked: events.remove(index)
                        }
                    }
                }
                HorizontalLine { anchors.bottom: parent.bottom; width: parent.width; color: AppStyle.grey90 }
                DropDown {
                    id: fullText
                    anchor: Item.BottomLeft
                    closeOnOutsideClick: true
                    Text {
                        width: Math.min(implicitWidth, 480)
                        padding: 10
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: model.description + "\n" + row.dateString
                        color: AppStyle.grey13
                        font.family: AppFonts.latoRegular
                        font.pixelSize: AppStyle.smallFontSize
                    }
                }
            }
        }
    }

    Paginator {
        id: paginator
        anchors.top: table.bottom
        anchors.topMargin: page.paginatorGap
        anchors.horizontalCenter: table.horizontalCenter
        target: rows
    }
}

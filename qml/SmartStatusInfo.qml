import QtQuick 2.15
import QtQml 2.15
import KelvorQml 2.10
import "Controls"
import "Styles"

// The SMART attributes of one disk as a table, over a dimmed window. It follows the current disk
// and closes itself when that disk goes away or another one becomes current.
Item {
    id: popup
    objectName: "smartStatusInfo"

    property int modelIndex: -1
    property string rememberedSerial: ""
    property bool following: false
    readonly property var disk: PDListModel.currentItem
    readonly property string currentSerial: disk ? disk.serial : ""
    readonly property alias smartModel: smartModel
    readonly property alias rows: rows
    readonly property alias headerRow: headerRow
    readonly property alias emptyNote: emptyNote
    // A disk past its SMART thresholds answers with no attribute at all.
    readonly property bool thresholdsExceeded: disk ? !!disk.smartThresholdsExceeded : false
    readonly property var columnTitles: [qsTr("STATUS"), qsTr("ID"), qsTr("ATTRIBUTE"), qsTr("VALUE"), qsTr("WORST"),
                                         qsTr("THRESHOLD"), qsTr("RAW VALUE 0"), qsTr("RAW VALUE 1")]
    // Column shares of what the table's width leaves once each column has what it needs.
    readonly property var columnShares: [0.10, 0.07, 0.24, 0.09, 0.09, 0.13, 0.14, 0.14]
    // Room kept at each column's end, so that a long title or value never meets the next column.
    readonly property int columnGap: 8
    readonly property var columnWidths: columnWidthsFor(rows.width, columnTitles, cellRows.cells)
    // Whether a title is narrower than its column needs for one line, and so takes two.
    readonly property bool titlesWrap: columnTitles.some(function (title, c) {
        return Math.ceil(titleMetrics.advanceWidth(title)) + columnGap + 2 > columnWidths[c] + 0.5
    })

    // The texts of one row's cells, from the table's roles.
    function cellTexts(row) {
        return [statusText(row.smartStatusFlag), row.smartID, row.smartAttributeName, row.smartCurrentValue,
                row.smartWorstValue, row.smartThresholdValue, row.smartRAWValue0, row.smartRAWValue1].map(String)
    }
    // The narrowest width that shows `text` in `metrics`' font on at most two lines, broken at a
    // space.
    function twoLineWidth(metrics, text) {
        var words = String(text).split(" ")
        var best = metrics.advanceWidth(text)
        for (var k = 1; k < words.length; ++k) {
            best = Math.min(best, Math.max(metrics.advanceWidth(words.slice(0, k).join(" ")),
                                           metrics.advanceWidth(words.slice(k).join(" "))))
        }
        return best
    }
    // Each column gets what its title and its widest cell need in the language in force, and the
    // rest of `total` by its share. When not everything fits on one line, first the cells with
    // more than one word (attribute names) take a second line, then the titles with more than one
    // word (RAW VALUE 0): a title that is a single word (SCHWELLENWERT) cannot wrap, nor can an ID
    // or a value, and each keeps its width. What is left goes to the columns nearest their
    // one-line width first, so that as few texts as possible wrap. Only below every text's
    // two-line width do the columns shrink, and the titles with them.
    function columnWidthsFor(total, titles, cells) {
        var pad = columnGap + 2
        var titleLine = []
        var titleWrapped = []
        var cellLine = []
        var cellWrapped = []
        for (var i = 0; i < titles.length; ++i) {
            titleLine.push(Math.ceil(titleMetrics.advanceWidth(titles[i])) + pad)
            titleWrapped.push(Math.ceil(twoLineWidth(titleMetrics, titles[i])) + pad)
            var line = 0
            var wrapped = 0
            for (var r = 0; r < cells.length; ++r) {
                line = Math.max(line, cellMetrics.advanceWidth(cells[r][i]))
                wrapped = Math.max(wrapped, twoLineWidth(cellMetrics, cells[r][i]))
            }
            cellLine.push(Math.ceil(line) + pad)
            cellWrapped.push(Math.ceil(wrapped) + pad)
        }
        var widest = function (a, b) { return a.map(function (value, c) { return Math.max(value, b[c]) }) }
        var sum = function (list) { return list.reduce(function (a, b) { return a + b }, 0) }
        // From the most room to the least: everything on one line, the cells on two, the titles too.
        var levels = [widest(titleLine, cellLine), widest(titleLine, cellWrapped), widest(titleWrapped, cellWrapped)]
        if (sum(levels[0]) <= total)
            return levels[0].map(function (need, c) { return need + (total - sum(levels[0])) * columnShares[c] })
        for (var level = 1; level < levels.length; ++level) {
            if (sum(levels[level]) > total)
                continue
            var widths = levels[level].slice()
            var wanted = levels[level - 1]
            var left = total - sum(widths)
            var order = widths.map(function (width, c) { return c })
            order.sort(function (a, b) { return (wanted[a] - widths[a]) - (wanted[b] - widths[b]) })
            for (var k = 0; k < order.length; ++k) {
                var column = order[k]
                var more = Math.min(wanted[column] - widths[column], left / (order.length - k))
                widths[column] += more
                left -= more
            }
            return widths
        }
        var least = levels[levels.length - 1]
        return least.map(function (need) { return total * need / sum(least) })
    }

    function close() {
        if (typeof popupLoader !== "undefined" && popupLoader)
            popupLoader.closePopup()
    }
    function statusText(flag) {
        return flag === 0 ? qsTr("OK") : qsTr("Failed")
    }
    // Why the table is empty.
    function emptyText(exceeded) {
        return exceeded ? qsTr("The disk reports that a SMART threshold is exceeded: the disk may fail soon. Back up its data and replace it.")
                        : qsTr("The disk reports no SMART data.")
    }

    anchors.fill: parent
    // The popup takes the keyboard when it opens: Escape closes it as the close image does.
    focus: true
    Keys.onEscapePressed: close()

    Component.onCompleted: {
        if (modelIndex === -1)
            return
        PDListModel.extendItem(modelIndex)
        rememberedSerial = currentSerial
        following = true
    }
    onCurrentSerialChanged: if (following && currentSerial !== rememberedSerial) close()

    // Measures the column titles and the cells in the fonts they are drawn in.
    TableHeaderLabel {
        id: titleFont
        visible: false
    }
    FontMetrics {
        id: titleMetrics
        font: titleFont.font
    }
    FontMetrics {
        id: cellMetrics
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.smallFontSize
    }
    // Every row's cell texts, made or not in the list, for the column widths.
    Instantiator {
        id: cellRows
        property var cells: []
        model: smartModel
        delegate: QtObject {
            readonly property var texts: popup.cellTexts(model)
        }
        function collect() {
            var all = []
            for (var i = 0; i < count; ++i) {
                if (objectAt(i))
                    all.push(objectAt(i).texts)
            }
            cells = all
        }
        onObjectAdded: collect()
        onObjectRemoved: collect()
    }

    PDSMARTListProxyModel {
        id: smartModel
        smartSource: popup.disk
    }

    Rectangle {
        anchors.fill: parent
        color: AppStyle.black
        opacity: 0.6
    }
    MouseArea {
        // The backdrop swallows the mouse.
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel.accepted = true
    }

    Rectangle {
        id: frame
        anchors.centerIn: parent
        width: popup.width * 0.8
        height: popup.height * 0.8 + AppStyle.modalWizardHeaderHeight
        radius: 6
        color: AppStyle.white

        Item {
            id: header
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: AppStyle.modalWizardDefaultHMargins
            height: AppStyle.modalWizardHeaderHeight
            Text {
                objectName: "smartTitle"
                anchors.left: parent.left
                anchors.right: closeImage.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: qsTr("SMART status - Drive [%1]").arg(popup.disk ? popup.disk.id : "")
                color: AppStyle.grey13
                font.family: AppFonts.latoBold
                font.pixelSize: 24
            }
            Image {
                id: closeImage
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                source: AppStyle.closeIcon
                sourceSize: Qt.size(width, height)
                FocusableClickArea {
                    objectName: "smartClose"
                    onActivated: popup.close()
                }
            }
        }
        Rectangle {
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: AppStyle.modalWizardDefaultHMargins
            anchors.rightMargin: AppStyle.modalWizardDefaultHMargins
            height: 2
            color: AppStyle.greyHovered
        }

        Column {
            id: body
            anchors.top: header.bottom
            anchors.topMargin: 20
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: AppStyle.modalWizardDefaultHMargins
            spacing: 16

            Label {
                width: parent.width
                color: AppStyle.grey30
                text: qsTr("SMART stands for Self-Monitoring, Analysis, and Reporting Technology. Use SMART status only for information purposes to diagnose hard drives.")
            }
            Row {
                id: headerRow
                height: popup.titlesWrap ? Math.max(30, Math.ceil(2 * titleMetrics.lineSpacing) + 2) : 30
                Repeater {
                    model: popup.columnTitles
                    // A title of more words takes a second line where its column is narrow; only
                    // a single word is set smaller to fit.
                    TableHeaderLabel {
                        width: popup.columnWidths[index]
                        rightPadding: popup.columnGap
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        fontSizeMode: modelData.indexOf(" ") < 0 ? Text.HorizontalFit : Text.FixedSize
                        text: modelData
                    }
                }
            }
            Item {
                width: parent.width
                height: body.height - y
                Text {
                    id: emptyNote
                    objectName: "smartEmptyNote"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 13
                    visible: rows.count === 0
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: popup.emptyText(popup.thresholdsExceeded)
                    color: popup.thresholdsExceeded ? AppStyle.redRegular : AppStyle.grey30
                    font.family: AppFonts.latoRegular
                    font.pixelSize: AppStyle.regularFontSize
                }
                ListView {
                    id: rows
                    anchors.fill: parent
                    anchors.rightMargin: 14
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: smartModel
                    delegate: Rectangle {
                        readonly property var cells: popup.cellTexts(model)
                        width: rows.width
                        height: 46
                        color: rowArea.containsMouse ? AppStyle.grey95 : AppStyle.transparent
                        MouseArea {
                            id: rowArea
                            anchors.fill: parent
                            hoverEnabled: true
                        }
                        Row {
                            anchors.fill: parent
                            Repeater {
                                model: parent.parent.cells.length
                                Text {
                                    width: popup.columnWidths[index]
                                    rightPadding: popup.columnGap
                                    height: 46
                                    verticalAlignment: Text.AlignVCenter
                                    // A name too long for its column takes a second line.
                                    wrapMode: Text.WordWrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                    text: String(parent.parent.cells[index])
                                    color: AppStyle.grey13
                                    font: cellMetrics.font
                                }
                            }
                        }
                        HorizontalLine { anchors.bottom: parent.bottom; width: parent.width; color: AppStyle.grey90 }
                    }
                }
                ScrollBar {
                    target: rows
                    verticalOrientation: true
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: parent.height
                    visible: rows.contentHeight > rows.height
                }
            }
        }
    }
}

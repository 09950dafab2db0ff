import QtQuick 2.15
import "../Styles"

// Page links under a list whose pages are the list's own height.
Item {
    id: paginator

    property Flickable target
    property int currentPage: 1
    property int numbersBeside: 2
    readonly property real listHeight: target ? target.height : 0
    readonly property real contentHeight: target ? target.contentHeight : 0
    readonly property int pageCount: listHeight > 0 ? Math.max(1, Math.ceil(contentHeight / listHeight)) : 1
    // Only the links that show (at most nine), whatever the number of pages.
    readonly property var shownPages: pagesShown(currentPage, pageCount)

    visible: target !== null && contentHeight > listHeight
    implicitHeight: 40
    implicitWidth: links.implicitWidth

    // Whether page `page` has a link, for current page c of n.
    function isNumberVisible(page, c, n) {
        if (page < 1 || page > n)
            return false
        if (page === 1 || page === 2 || page === n - 1 || page === n || n <= 7)
            return true
        var b = c <= 3 ? 3 - c : 0
        var a = c >= n - 2 ? c - n + 2 : 0
        return page >= c - numbersBeside - a && page <= c + numbersBeside + b
    }
    function pagesShown(c, n) {
        var pages = []
        for (var page = 1; page <= n; ++page) {
            // Past the first pages, only the window around c and the last two can show.
            if (page === 3 && n > 7 && c - numbersBeside - 2 > 3)
                page = c - numbersBeside - 2
            if (page > c + numbersBeside + 2 && page < n - 1)
                page = n - 1
            if (isNumberVisible(page, c, n))
                pages.push(page)
        }
        return pages
    }
    // Pages 2 and n - 1 stand for the hidden ones next to them.
    function labelFor(page, c, n) {
        if (page === 2 && c > 5)
            return "..."
        if (page === n - 1 && c < n - 4)
            return "..."
        return String(page)
    }
    function gotoPage(n) {
        if (n < 1 || n > pageCount)
            return
        currentPage = n
        applyPage()
    }
    function applyPage() {
        if (!target)
            return
        var wanted = (currentPage - 1) * listHeight + target.originY
        if (Math.abs(target.contentY - wanted) > 0.5)
            target.contentY = wanted
    }

    onPageCountChanged: {
        if (pageCount < currentPage)
            gotoPage(pageCount)
    }
    Connections {
        target: paginator.target
        function onContentYChanged() { paginator.applyPage() }
    }
    Connections {
        target: paginator.target && paginator.target.model && typeof paginator.target.model === "object"
                ? paginator.target.model : null
        ignoreUnknownSignals: true
        function onInfoSeverityFilterChanged() { paginator.gotoPage(1) }
        function onWarningSeverityFilterChanged() { paginator.gotoPage(1) }
        function onCriticalSeverityFilterChanged() { paginator.gotoPage(1) }
    }

    Row {
        id: links
        anchors.centerIn: parent
        spacing: 20
        LinkItem {
            text: qsTr("Previous", "Previous notification page")
            font.pixelSize: AppStyle.smallFontSize
            enabled: paginator.currentPage > 1
            onClicked: paginator.gotoPage(paginator.currentPage - 1)
        }
        Repeater {
            model: paginator.shownPages
            LinkItem {
                readonly property int page: modelData
                text: paginator.labelFor(page, paginator.currentPage, paginator.pageCount)
                font.pixelSize: AppStyle.smallFontSize
                font.bold: page === paginator.currentPage
                enabled: page !== paginator.currentPage
                onClicked: paginator.gotoPage(page)
            }
        }
        LinkItem {
            text: qsTr("Next", "Next notification page")
            font.pixelSize: AppStyle.smallFontSize
            enabled: paginator.currentPage < paginator.pageCount
            onClicked: paginator.gotoPage(paginator.currentPage + 1)
        }
    }
}

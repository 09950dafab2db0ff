import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml/Controls"

Item {
    id: root
    width: 800
    height: 600

    // Stands in for the event list's proxy with its severity filters.
    QtObject {
        id: filterModel
        property bool infoSeverityFilter: true
        property bool warningSeverityFilter: true
        property bool criticalSeverityFilter: true
    }

    Flickable {
        id: list
        width: 300
        height: 100
        contentHeight: 1000
        property var model: filterModel
    }
    Paginator {
        id: paginator
        y: 120
        width: 600
        target: list
    }

    TestCase {
        name: "Paginator"
        when: windowShown

        function init() {
            list.contentHeight = 1000
            paginator.gotoPage(1)
        }

        function shown(c, n) {
            var pages = []
            for (var page = 1; page <= n; ++page)
                if (paginator.isNumberVisible(page, c, n))
                    pages.push(paginator.labelFor(page, c, n))
            return pages.join(" ")
        }

        function test_visibleNumbers_data() {
            return [
                { tag: "n 5, all", c: 3, n: 5, expected: "1 2 3 4 5" },
                { tag: "n 7, c 1: every number, page 6 as the ellipsis", c: 1, n: 7, expected: "1 2 3 4 5 ... 7" },
                { tag: "n 7, c 6: every number, page 2 as the ellipsis", c: 6, n: 7, expected: "1 ... 3 4 5 6 7" },
                { tag: "n 20, c 1", c: 1, n: 20, expected: "1 2 3 4 5 ... 20" },
                { tag: "n 20, c 3", c: 3, n: 20, expected: "1 2 3 4 5 ... 20" },
                { tag: "n 20, c 5", c: 5, n: 20, expected: "1 2 3 4 5 6 7 ... 20" },
                { tag: "n 20, c 6", c: 6, n: 20, expected: "1 ... 4 5 6 7 8 ... 20" },
                { tag: "n 20, c 16", c: 16, n: 20, expected: "1 ... 14 15 16 17 18 19 20" },
                { tag: "n 20, c 18", c: 18, n: 20, expected: "1 ... 16 17 18 19 20" },
                { tag: "n 20, c 20", c: 20, n: 20, expected: "1 ... 16 17 18 19 20" },
                { tag: "n 8, c 4", c: 4, n: 8, expected: "1 2 3 4 5 6 7 8" }
            ]
        }
        function test_visibleNumbers(data) {
            compare(shown(data.c, data.n), data.expected)
        }

        // Only the links that show are built: the same pages as the rule, at most nine of them.
        function test_onlyTheShownLinksAreBuilt_data() {
            return [
                { tag: "n 5", c: 2, n: 5 }, { tag: "n 8, c 4", c: 4, n: 8 }, { tag: "n 20, c 1", c: 1, n: 20 },
                { tag: "n 20, c 6", c: 6, n: 20 }, { tag: "n 20, c 19", c: 19, n: 20 },
                { tag: "n 5000, c 2500", c: 2500, n: 5000 }, { tag: "n 5000, c 4996", c: 4996, n: 5000 }
            ]
        }
        function test_onlyTheShownLinksAreBuilt(data) {
            var expected = []
            for (var page = 1; page <= data.n; ++page)
                if (paginator.isNumberVisible(page, data.c, data.n))
                    expected.push(page)
            compare(paginator.pagesShown(data.c, data.n), expected)
            verify(expected.length <= 9)
        }
        function test_aLongListBuildsNineLinks() {
            list.contentHeight = 100 * 50000
            paginator.gotoPage(25000)
            compare(paginator.shownPages, [1, 2, 24998, 24999, 25000, 25001, 25002, 49999, 50000])
        }

        function test_pagesFollowTheList() {
            compare(paginator.pageCount, 10)
            verify(paginator.visible)
            paginator.gotoPage(4)
            compare(paginator.currentPage, 4)
            compare(list.contentY, 300)
            paginator.gotoPage(0)
            paginator.gotoPage(11)
            compare(paginator.currentPage, 4, "pages outside 1 to n are ignored")
            list.contentHeight = 250
            compare(paginator.pageCount, 3)
            compare(paginator.currentPage, 3, "fewer pages go to the last one")
            list.contentHeight = 100
            verify(!paginator.visible, "a list that fits needs no pages")
        }

        function test_scrollingSnapsBackToTheCurrentPage() {
            paginator.gotoPage(2)
            list.contentY = 150
            compare(list.contentY, 100)
        }

        function test_filterChangeGoesToTheFirstPage_data() {
            return [{ tag: "info", role: "infoSeverityFilter" }, { tag: "warning", role: "warningSeverityFilter" },
                    { tag: "critical", role: "criticalSeverityFilter" }]
        }
        function test_filterChangeGoesToTheFirstPage(data) {
            paginator.gotoPage(5)
            filterModel[data.role] = !filterModel[data.role]
            compare(paginator.currentPage, 1)
            filterModel[data.role] = true
        }
    }
}

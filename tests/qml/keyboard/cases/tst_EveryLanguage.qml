import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import KeyboardTest 1.0

// The demo machine in the window at its smallest size, in every language the program offers: a
// running job's status on the overview keeps its percentage whole beside its words, and the
// notice that a new volume was not formatted shows its title whole.
KeyboardWindow {
    name: "EveryLanguage"
    machine: "demo.json"

    function page() { return window.sidebar.pageLoader.item }
    function itemNamed(item, name) {
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = itemNamed(item.children[i], name)
            if (found)
                return found
        }
        return null
    }
    // The shown text item inside `item` that reads `text`.
    function textItem(item, text) {
        if (item.visible && item.text === text && item.truncated !== undefined)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = textItem(item.children[i], text)
            if (found)
                return found
        }
        return null
    }
    function arrayId(name) {
        for (var i = 0; i < PackageVDListModel.count; ++i) {
            if (PackageVDListModel.get(i, "name") === name)
                return PackageVDListModel.get(i, "id")
        }
        fail("no array " + name)
    }
    function mediaRunning(job) {
        for (var i = 0; i < PackageVDListModel.count; ++i) {
            if (PackageVDListModel.get(i, "name") === "Media")
                return Number(PackageVDListModel.get(i, "vdBGA")) === job
        }
        return false
    }
    // Sends a command made from `source` for the array Media.
    function sendForMedia(source) {
        var command = Qt.createQmlObject("import KelvorQml 2.10; " + source, window.contentItem)
        command.packageVDID = arrayId("Media")
        compare(App.execCommand(command), 0, source)
        command.destroy()
        NotificationReceiver.fetchAllEvents()
    }
    function languageNames() {
        window.sidebar.openPageApplicationSettings()
        tryCompare(window.sidebar.pageLoader, "status", Loader.Ready)
        var proxy = page().languageProxy
        var names = []
        for (var row = 0; row < proxy.count; ++row)
            names.push(proxy.get(row, "languageName"))
        verify(names.length >= 10, "the program's languages: " + names)
        return names
    }
    function chooseLanguage(name) {
        window.sidebar.openPageApplicationSettings()
        tryCompare(window.sidebar.pageLoader, "status", Loader.Ready)
        var proxy = page().languageProxy
        for (var row = 0; row < proxy.count; ++row) {
            if (proxy.get(row, "languageName") === name) {
                page().chooseLanguage(row)
                return
            }
        }
        fail("no language " + name)
    }
    function mediaRow() {
        for (var i = 0; i < PackageVDListModel.count; ++i) {
            var row = itemNamed(page(), "arrayRow" + i)
            if (row && row.row.name === "Media")
                return row
        }
        fail("no row Media")
    }

    // The status of the running job, in each language: one line, cut with an ellipsis when it is
    // longer than its cell, clear of the row's menu.
    function statusFitsItsCell(language) {
        window.sidebar.openPageOverview()
        tryCompare(window.sidebar.pageLoader, "status", Loader.Ready)
        waitForRendering(window.contentItem)
        var row = mediaRow()
        var words = itemNamed(row, "statusText")
        compare(words.text, row.row.vdConsistentStatusDescription, language)
        compare(itemNamed(row, "statusPercentage"), null, language + ": no percentage apart")
        compare(words.lineCount, 1, language)
        var wordsEnd = words.mapToItem(row, words.width, 0).x
        var menu = row.actionMenu.mapToItem(row, 0, 0).x
        verify(wordsEnd <= menu, language + ": the status ends before the menu: " + wordsEnd + " " + menu)
    }
    // The not-formatted notice's title shows whole; its text, for a look at its sentences.
    function noticeTitleWhole(language, reason) {
        window.popupLoader.showPopup("qrc:///qml/Wizards/FormattingStorage/FormattingFailedNotice.qml",
                                     { reason: reason })
        tryVerify(function () { return window.popupLoader.item !== null })
        var notice = window.popupLoader.item
        tryVerify(function () { return notice.currentPage !== null && !notice.animationRunning })
        var title = textItem(notice.window, notice.title)
        verify(title, language + ": the title " + notice.title)
        verify(!title.truncated, language + ": the title shows whole: " + notice.title)
        verify(title.contentWidth <= title.width, language + ": " + notice.title)
        var text = notice.currentPage.text
        snapshot("not-formatted-" + language + "-" + reason + "-960x536.png")
        window.popupLoader.closePopup()
        return text
    }

    function test_aJobsStatusAndTheNotFormattedNotice() {
        sendForMedia("InitPackageVD { initType: EnumTypes.Init_BackGround }")
        tryVerify(function () { return mediaRunning(EnumTypes.VDBGA_InitBackGround) }, 5000,
                  "Media initializes in the background")
        var names = languageNames()
        try {
            for (var n = 0; n < names.length; ++n) {
                chooseLanguage(names[n])
                statusFitsItsCell(names[n])
                snapshot("overview-job-" + n + "-960x536.png")
                var notice = noticeTitleWhole(names[n], DiskFormatter.DiskUtilityFailed)
                if (names[n] === "日本語") {
                    // The sentence that names the disk utility.
                    var utility = "ディスクユーティリティ"
                    verify(notice.indexOf(utility) >= 0, notice)
                    verify(notice.indexOf(utility + " ") < 0, "no space after a Japanese name: " + notice)
                }
            }
        } finally {
            chooseLanguage("English")
            sendForMedia("PackageVDBGAControl { bgaControl: EnumTypes.BGAControl_Abort }")
            tryVerify(function () { return mediaRunning(EnumTypes.VDBGA_None) }, 5000, "the job is aborted")
        }
    }
}

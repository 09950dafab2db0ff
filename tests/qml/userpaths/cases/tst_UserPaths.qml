import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10
import UserPaths 1.0

// A user of the demo machine in the program's own window, at the default size: arrays "Media"
// (RAID 5 over disks 1-4) and "Projects" (RAID 1 over disks 5 and 6), disk 7 a global spare, disk
// 8 free. The tests run in the order of their names and each goes on from where the last left the
// machine: a spare and a deletion from the array page, an array made with each stripe size, an
// upgrade and a check that run with the clock, and a change of language and back.
TestCase {
    id: testCase
    name: "UserPaths"
    when: windowShown

    property var window: null

    function fileName(url) { return String(url).replace(/^.*\//, "") }
    function sidebar() { return window.sidebar }
    function page() { return window.sidebar.pageLoader.item }
    function wizard() { return window.wizardLoader.item }
    function screen() { return window.screenLoader.item }

    // Lets the window lay out and draw what just changed, a frame's time, so that clicks find
    // items where the user sees them.
    function drawn() {
        wait(20)
    }
    // A dialog hides its page while it resizes: clicks and pictures wait for it. Its later pages
    // come without the resizing animation, which only costs the tests time.
    function settled(dialog) {
        verify(dialog)
        dialog.animatedResizing = false
        tryVerify(function () { return !dialog.animationRunning })
        drawn()
        return dialog
    }
    function snapshot(name) {
        if (screenshotFolder === "")
            return
        if (wizard())
            settled(wizard())
        var saved = false
        window.screenLoader.Window.contentItem.grabToImage(function (result) {
            saved = result.saveToFile(screenshotFolder + "/" + name)
        })
        tryVerify(function () { return saved }, 5000, "picture " + name)
    }
    // A user's next step comes a little later: the device stamps its events with another second
    // (the event log takes events of one second, class and code for one).
    function later() {
        verify(TestClock.advanceSeconds(2))
    }
    // The device's events, as the poller would fetch them at its next tick.
    function pollEvents() {
        NotificationReceiver.fetchAllEvents()
        wait(0)
    }
    function arrayNamed(name) {
        for (var i = 0; i < PackageVDListModel.count; ++i) {
            if (PackageVDListModel.get(i, "name") === name)
                return i
        }
        return -1
    }
    function banners() {
        var area = findChild(screen(), "feedbackNotification")
        var texts = []
        for (var i = 0; i < area.banners.count; ++i)
            texts.push(area.banners.get(i).description)
        return texts
    }
    // Banners stay off for a while after the main screen is built; the user has waited that out.
    function bannersOn() {
        findChild(screen(), "feedbackNotification").switchedOffUntil = 0
    }
    // Each banner goes by itself after five seconds; the user has read them and they are gone.
    function bannersRead() {
        findChild(screen(), "feedbackNotification").banners.clear()
    }

    // The notices a main screen shows once it is built, closed as the user closes them; the window
    // asks again on each new main screen until they are accepted.
    function closeStartupNotices() {
        window.delayedStartupCheck()
        while (window.popupLoader.item) {
            window.popupLoader.closePopup()
            wait(0)
        }
    }
    function openWindow(width, height) {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: width, height: height })
        waitForRendering(window.contentItem)
        // The back end starts behind the window's first frame.
        tryVerify(function () { return window.screenLoader.item !== null }, 5000, "the back end starts")
        window.update()
        waitForRendering(window.contentItem)
        tryVerify(function () { return PackageVDListModel.count === 2 }, 5000, "the demo arrays are read")
        // The notices of the first start, answered as the user answers them.
        window.mailServerCheckDelay.running = false
        findChild(window.mailServerCheckDelay, "delayClock").startedAt = 0
        closeStartupNotices()
        bannersOn()
    }

    function initTestCase() {
        openWindow(960, 536)
    }
    function cleanupTestCase() {
        if (window) {
            window.close()
            window.destroy()
        }
    }

    // The sidebar entry of an array, its group opened.
    function arrayEntry(name) {
        var group = findChild(sidebar(), "arraysGroup")
        if (!group.expanded) {
            inSidebarView(findChild(group, "header"))
            mouseClick(findChild(group, "header"))
        }
        tryCompare(findChild(group, "content"), "opacity", 1)
        var entries = findChild(group, "content").children
        for (var i = 0; i < entries.length; ++i) {
            if (entries[i].caption === name) {
                var header = findChild(entries[i], "header")
                inSidebarView(header)
                // A group that opens or closes moves the entries below it: the click waits until
                // the entry stays where it is.
                var lastY = NaN
                tryVerify(function () {
                    var y = header.mapToItem(null, 0, 0).y
                    var still = y === lastY
                    lastY = y
                    return still
                }, 5000, "the sidebar entry " + name + " stays in place")
                return entries[i]
            }
        }
        fail("no sidebar entry " + name)
    }
    // The sidebar scrolls when it is taller than the window: the user scrolls it to the entry.
    function inSidebarView(item) {
        var flick = item.parent
        while (flick && flick.contentY === undefined)
            flick = flick.parent
        verify(flick, "the sidebar's scrolling area")
        var y = item.mapToItem(flick, 0, 0).y
        if (y < 0 || y + item.height > flick.height) {
            flick.contentY = Math.max(0, Math.min(flick.contentY + y - 10, flick.contentHeight - flick.height))
            drawn()
        }
    }
    function openOverview() {
        inSidebarView(findChild(sidebar(), "overviewButton"))
        mouseClick(findChild(sidebar(), "overviewButton"))
        compare(fileName(sidebar().pageLoader.source), "PageOverview.qml")
    }
    function openArrayPage(name) {
        mouseClick(findChild(arrayEntry(name), "header"))
        compare(fileName(sidebar().pageLoader.source), "PageArray.qml")
        compare(PackageVDListModel.currentItem.name, name)
        drawn()
        return page()
    }
    function disksTab(arrayPage) {
        return arrayPage.tabs.getTab(0).item
    }
    // Array page, "Manage": the manage-array wizard on its menu.
    function manageFromArrayPage(name) {
        var disks = disksTab(openArrayPage(name))
        verify(disks.manageButton.enabled)
        mouseClick(disks.manageButton)
        compare(fileName(window.wizardLoader.source), "ManageArrayWizard.qml")
        // The dialog comes to rest with its entries shown, as the user sees it, resizing and all.
        var dialog = wizard()
        tryVerify(function () { return !dialog.animationRunning }, 3000, "the dialog settles")
        wait(300)
        verify(!dialog.animationRunning, "the dialog stays at rest")
        var menu = settled(dialog).currentPage
        compare(menu.objectName, "manageMenuPhase")
        verify(menu.body.visible, "the menu's entries are shown")
        return menu
    }
    function offeredByMenuPage(menu) {
        var offered = []
        if (menu.upgradeLink.visible)
            offered.push("upgrade")
        if (menu.spareLink.visible)
            offered.push("addSpare")
        if (menu.deleteLink.visible)
            offered.push("delete")
        return offered
    }
    // The menu of an overview row stays in the window: below the row, scrolling what does not
    // fit.
    function checkMenuInWindow(menu) {
        var frame = menu.dropDown.frameRect
        verify(frame.y >= 0 && frame.y + frame.height <= window.height, "menu " + JSON.stringify(frame)
               + " in a window of " + window.height)
        var list = menu.list
        verify(list.height <= list.fullHeight)
        if (list.height < list.fullHeight) {
            verify(list.view.contentHeight > list.view.height, "the rest is a scroll away")
            list.view.positionViewAtEnd()
            drawn()
            var last = list.view.itemAtIndex(list.view.count - 1)
            verify(last, "the last entry can be reached")
            var box = last.mapToItem(null, 0, 0, last.width, last.height)
            verify(box.y + box.height <= frame.y + frame.height + 1, "and is shown whole")
            list.view.positionViewAtBeginning()
        }
    }
    // What the overview row's "..." menu offers of the manage-array actions.
    function offeredByRowMenu(name) {
        openOverview()
        drawn()
        var overview = page()
        var row = null
        for (var i = 0; i < PackageVDListModel.count; ++i) {
            var candidate = findChild(overview, "arrayRow" + i)
            if (candidate && candidate.row.name === name)
                row = candidate
        }
        verify(row, "overview row " + name)
        mouseClick(findChild(row, "actionArea"))
        verify(row.actionMenu.dropDown.showing)
        drawn()
        snapshot("row-menu-" + name + ".png")
        checkMenuInWindow(row.actionMenu)
        var offered = row.menuEntryNames.filter(function (entry) {
            return ["upgrade", "addSpare", "delete"].indexOf(entry) >= 0
        })
        row.actionMenu.dropDown.close()
        return offered
    }

    // A dialog page whose body is taller than the window scrolls: the user brings `item` into view.
    function scrollTo(dialogPage, item) {
        var flick = dialogPage.flickable
        if (!flick.interactive)
            return
        var y = item.mapToItem(flick.contentItem, 0, 0).y
        flick.contentY = Math.max(0, Math.min(y - 20, flick.contentHeight - flick.height))
        drawn()
    }
    // Picks entry `index` of a combo box the way the user does: open it, click the row.
    function pickInCombo(combo, index) {
        mouseClick(combo)
        verify(combo.dropDown.showing)
        drawn()
        var row = combo.list.view.itemAtIndex(index)
        verify(row, "row " + index)
        combo.list.view.positionViewAtIndex(index, ListView.Contain)
        drawn()
        mouseClick(row)
        compare(combo.currentIndex, index)
    }
    function clickDisk(view, id) {
        var disk = findChild(view, "freeDisk" + id)
        verify(disk, "free disk " + id)
        mouseClick(disk)
    }

    function test_1_manageOnTheArrayPageOffersWhatTheRowMenuOffers() {
        var menu = manageFromArrayPage("Media")
        compare(offeredByMenuPage(menu), ["upgrade", "addSpare", "delete"], "disk 8 is free")
        verify(menu.upgradeSeparator.visible)
        verify(menu.deleteSeparator.visible)
        // The dialog shows its entries, not just its title.
        verify(menu.height > 150, "menu page height " + menu.height)
        verify(menu.body.visible)
        snapshot("manage-dialog-free-disk.png")
        mouseClick(wizard().closeImage)
        compare(wizard(), null)
        compare(offeredByRowMenu("Media"), ["upgrade", "addSpare", "delete"])
        // The second row's menu, with the most entries and the least room below.
        openOverview()
        var row = findChild(page(), "arrayRow1")
        mouseClick(findChild(row, "actionArea"))
        drawn()
        compare(row.menuEntryNames.length, 7)
        snapshot("row-menu-default-window.png")
        checkMenuInWindow(row.actionMenu)
        row.actionMenu.dropDown.close()

        menu = manageFromArrayPage("Projects")
        var offered = offeredByMenuPage(menu)
        mouseClick(wizard().closeImage)
        compare(offered, offeredByRowMenu("Projects"))
    }

    function test_2_addASpareFromTheArrayPage() {
        var menu = manageFromArrayPage("Projects")
        mouseClick(menu.spareLink)
        var addSpare = settled(wizard()).currentPage
        compare(addSpare.objectName, "addSparePhase")
        verify(!addSpare.rightButton.enabled, "nothing chosen yet")
        clickDisk(addSpare.storageView, 8)
        compare(wizard().selectedDisks, [8])
        later()
        mouseClick(addSpare.rightButton)
        compare(wizard(), null)
        compare(fileName(sidebar().pageLoader.source), "PageArray.qml", "the array's page stays")
        pollEvents()
        tryVerify(function () {
            var spares = PackageVDListModel.currentItem.spareDisks
            return spares && spares.length === 1 && spares[0] === 8
        }, 5000, "disk 8 is the spare of Projects")
        bannersRead()

        // No free disk any more: only deletion is left, here as in the row menu.
        menu = manageFromArrayPage("Media")
        compare(offeredByMenuPage(menu), ["delete"])
        verify(!menu.upgradeSeparator.visible && !menu.deleteSeparator.visible)
        verify(menu.height > 60, "menu page height " + menu.height)
        mouseClick(wizard().closeImage)
        compare(offeredByRowMenu("Media"), ["delete"])
    }

    function test_3_deleteFromTheArrayPageNamesTheArray() {
        var menu = manageFromArrayPage("Projects")
        mouseClick(menu.deleteLink)
        var question = settled(wizard()).currentPage
        compare(question.objectName, "deleteArrayPhase")
        compare(wizard().title, "Delete Projects")
        later()
        mouseClick(question.rightButton)
        compare(wizard(), null)
        tryCompare(PackageVDListModel, "count", 1)
        compare(fileName(sidebar().pageLoader.source), "PageOverview.qml")
        pollEvents()
        tryVerify(function () { return banners().indexOf("\"Projects\" deleted.") >= 0 }, 5000,
                  "banners: " + banners())
        bannersRead()
    }

    // Disks 5, 6 and 8 are free now: a RAID 1 of 5 and 6 with each stripe size the wizard offers, each
    // shown in the summary and the array's details, each deleted again with its name in the banner.
    function createArray(name, stripeIndex) {
        openOverview()
        drawn()
        var create = findChild(page(), "createArrayButton")
        verify(create.visible, "two free disks make an array")
        mouseClick(create)
        compare(fileName(window.wizardLoader.source), "CreateArrayWizard.qml")
        var step = settled(wizard()).currentPage
        mouseClick(step.customButton)
        mouseClick(step.rightButton)
        // The twelve-bay model first advises how to assign disks.
        step = settled(wizard()).currentPage
        compare(step.objectName, "assigningDiskPhase")
        mouseClick(step.rightButton)
        step = settled(wizard()).currentPage
        compare(step.objectName, "chooseRAIDPhase")
        clickDisk(step, 5)
        clickDisk(step, 6)
        compare(wizard().selectedDisks, [5, 6])
        snapshot("create-array-disks.png")
        var raid1 = -1
        for (var i = 0; i < wizard().raidModesModel.count; ++i) {
            if (wizard().raidModesModel.get(i).type === EnumTypes.RAID_1)
                raid1 = i
        }
        verify(raid1 >= 0 && wizard().raidModesModel.get(raid1).enabled, "RAID 1 of two disks")
        mouseClick(findChild(step.selector, "raidButton" + raid1))
        mouseClick(step.rightButton)
        // Disks 5 and 6 are neighbours: the advice against that, and on.
        step = settled(wizard()).currentPage
        compare(step.objectName, "arrayIsNotOptimizedWarning")
        mouseClick(step.leftButton)
        step = settled(wizard()).currentPage
        compare(step.objectName, "configureRAIDPhase")
        step.nameInput.text = name
        scrollTo(step, step.stripeCombo)
        pickInCombo(step.stripeCombo, stripeIndex)
        mouseClick(step.rightButton)
        step = settled(wizard()).currentPage
        compare(step.objectName, "summaryPhase")
        var summary = {}
        for (var r = 0; r < step.rows.count; ++r)
            summary[step.rows.get(r).name] = step.rows.get(r).value
        later()
        mouseClick(step.rightButton)
        tryCompare(window.wizardLoader, "item", null)
        tryVerify(function () { return arrayNamed(name) >= 0 }, 5000, "array " + name + " made")
        // Over USB the computer reaches only the array that holds disk 1: the summary told the
        // user to format this volume, and nothing more is shown.
        compare(summary["Format"], "Manual format required")
        compare(window.popupLoader.item, null)
        pollEvents()
        bannersRead()
        return summary
    }

    function test_4_createAnArrayWithEachStripeSize() {
        var labels = App.createArrayWizardProxy.supportStripeSize
        compare(labels, ["16 K", "32 K", "64 K", "128 K", "256 K", "512 K", "1024 K"],
                "every stripe size the controller builds, each by its name")
        for (var i = 0; i < labels.length; ++i) {
            var name = "Stripe " + labels[i].replace(" ", "")
            var summary = createArray(name, i)
            compare(summary["Stripe size"], labels[i])
            compare(summary["Array name"], name)
            var arrayPage = openArrayPage(name)
            compare(arrayPage.currentArray.stripeSizeDescription, labels[i], "the device made what was asked")
            var menu = manageFromArrayPage(name)
            mouseClick(menu.deleteLink)
            var question = settled(wizard()).currentPage
            later()
            mouseClick(question.rightButton)
            tryVerify(function () { return arrayNamed(name) < 0 })
            pollEvents()
            var deleted = "\"" + name + "\" deleted."
            tryVerify(function () { return banners().indexOf(deleted) >= 0 }, 5000, "banners: " + banners())
            bannersRead()
        }
    }

    // What the main screen's status bar says of the jobs, and the percentage of the array's job.
    function jobSummary() {
        return findChild(screen(), "summaryText").text
    }
    function arrayJobPercent() {
        return PackageVDListModel.currentItem.bgaPercentage
    }
    // Time passes for the device; the poller fetches what it announced.
    // The current array's job still runs and is at least that far.
    function movedAtLeast(percent, job) {
        var array = PackageVDListModel.currentItem
        return array.vdBGA === job && array.bgaPercentage >= percent && array.bgaPercentage < 100
    }
    function timePasses(seconds) {
        verify(TestClock.advanceSeconds(seconds))
        pollEvents()
    }

    // Media takes disk 8 and a new level; the upgrade then runs on the device as time passes, and
    // ends with the array on its new level.
    function test_5_upgradeFromTheArrayPageRunsWithTheClock() {
        var menu = manageFromArrayPage("Media")
        compare(offeredByMenuPage(menu), ["upgrade", "addSpare", "delete"])
        mouseClick(menu.upgradeLink)
        var step = settled(wizard()).currentPage
        compare(step.objectName, "migratePackageVDPhase")
        compare(wizard().selectedDisks, [1, 2, 3, 4], "the array's own disks stay chosen")
        clickDisk(step, 8)
        compare(wizard().selectedDisks, [1, 2, 3, 4, 8])
        var rows = wizard().raidModeListModel
        var target = -1
        for (var i = 0; i < rows.count; ++i) {
            if (rows.get(i).type === EnumTypes.RAID_6 && rows.get(i).enabled)
                target = i
        }
        verify(target >= 0, "RAID 6 of five disks is offered")
        mouseClick(findChild(step.selector, "raidButton" + target))
        mouseClick(step.rightButton)
        step = settled(wizard()).currentPage
        compare(step.objectName, "migrateSummaryPhase")
        later()
        mouseClick(step.rightButton)
        compare(wizard(), null)
        pollEvents()
        bannersRead()
        openArrayPage("Media")
        tryVerify(function () { return PackageVDListModel.currentItem.vdBGA === EnumTypes.VDBGA_Migrate }, 5000, "vdBGAType EnumTypes.VDBGA_Migrate")
        compare(arrayJobPercent(), 0)
        // Beside it, the initialisations of the arrays deleted while they ran, which failed.
        tryVerify(function () { return /^1 job running/.test(jobSummary()) }, 5000, jobSummary())

        // The demo controller runs a job at 30 % a minute and announces every 10 %. The machine's
        // clock also moves with the pauses the devices' own exchanges take meanwhile, so a job
        // may be a little further along than the time the test lets pass.
        timePasses(50)
        tryVerify(function () { return movedAtLeast(25, EnumTypes.VDBGA_Migrate) }, 5000, "bgaPercentage 25")
        bannersRead()
        snapshot("job-moving.png")
        timePasses(70)
        tryVerify(function () { return movedAtLeast(60, EnumTypes.VDBGA_Migrate) }, 5000, "bgaPercentage 60")
        timePasses(80)
        tryVerify(function () { return PackageVDListModel.currentItem.vdBGA === EnumTypes.VDBGA_None }, 5000, "vdBGAType EnumTypes.VDBGA_None")
        compare(PackageVDListModel.currentItem.raid, EnumTypes.RAID_6)
        compare(PackageVDListModel.currentItem.disks.length, 5)
        tryVerify(function () { return /^1 job ready/.test(jobSummary()) }, 5000, jobSummary())
        bannersRead()
    }

    // A consistency check started from the Maintenance tab runs to its end with the clock, and
    // the choices come back when it is done.
    function test_6_aConsistencyCheckRunsToItsEnd() {
        var arrayPage = openArrayPage("Media")
        verify(arrayPage.maintenanceTabEnabled)
        arrayPage.tabs.currentIndex = 1
        drawn()
        var maintenance = arrayPage.tabs.getTab(1).item
        verify(maintenance, "the Maintenance tab")
        mouseClick(maintenance.checkOption.button)
        verify(maintenance.runButton.enabled)
        later()
        mouseClick(maintenance.runButton)
        pollEvents()
        tryVerify(function () { return PackageVDListModel.currentItem.vdBGA === EnumTypes.VDBGA_CheckOnly }, 5000, "vdBGAType EnumTypes.VDBGA_CheckOnly")
        verify(!maintenance.checkOption.button.enabled, "no second job while one runs")
        timePasses(100)
        tryVerify(function () { return movedAtLeast(50, EnumTypes.VDBGA_CheckOnly) }, 5000, "bgaPercentage 50")
        timePasses(100)
        tryVerify(function () { return PackageVDListModel.currentItem.vdBGA === EnumTypes.VDBGA_None }, 5000, "vdBGAType EnumTypes.VDBGA_None")
        tryVerify(function () { return banners().indexOf("Consistency check on \"Media\" completed.") >= 0 },
                  5000, "banners: " + banners())
        bannersRead()
        verify(maintenance.checkOption.button.enabled)
    }

    // The finished jobs, removed one at a time from the job list: after each removal the status bar
    // counts the jobs the list still shows, and with the last one gone it goes.
    function test_6b_removingFinishedJobsKeepsTheStatusBarCounting() {
        function counted() {
            var numbers = jobSummary().match(/\d+/g) || []
            return numbers.reduce(function (sum, n) { return sum + Number(n) }, 0)
        }
        var bar = findChild(screen(), "showMoreLink").parent.parent
        verify(bar.visible, "the check left a finished job")
        mouseClick(findChild(screen(), "showMoreLink"))
        tryVerify(function () { return findChild(window.popupLoader.item, "jobList") !== null }, 3000, "the job list")
        var list = findChild(window.popupLoader.item, "jobList")
        var frame = findChild(window.popupLoader.item, "taskViewFrame")
        tryCompare(frame, "y", frame.restY, 3000)
        verify(list.count > 0)
        compare(counted(), list.count, jobSummary())
        list.positionViewAtEnd()
        drawn()
        snapshot("job-list-finished.png")
        list.positionViewAtBeginning()
        // The popup shrinks with the list: each click waits for it to come to rest at the top.
        function firstRowAtRest() {
            tryVerify(function () { return frame.y === frame.restY }, 3000, "the job list at rest")
            list.positionViewAtBeginning()
            drawn()
            return findChild(window.popupLoader.item, "taskRow0")
        }
        while (list.count > 1) {
            var before = list.count
            var row = firstRowAtRest()
            verify(row.rightButtonShown, "a finished job is removed by its right button")
            mouseClick(findChild(row, "rightButton"))
            tryCompare(list, "count", before - 1)
            compare(counted(), list.count, "the status bar counts the jobs left: " + jobSummary())
        }
        mouseClick(findChild(firstRowAtRest(), "rightButton"))
        tryVerify(function () { return window.popupLoader.item === null }, 3000, "the empty list closes")
        verify(!bar.visible, "no job, no status-bar count")
        compare(BackgroundTaskListModel.count, 0)
    }

    // The language changed and changed back: the main screen is built anew each time, with a new
    // sidebar whatever was open in the old one, and a new bell whose count starts at zero.
    function test_7_languageRoundTripBuildsTheScreenAnew() {
        var bar = sidebar()
        if (!findChild(bar, "globalSpareGroup").expanded)
            mouseClick(findChild(findChild(bar, "globalSpareGroup"), "header"))
        openArrayPage("Media")
        var mediaEntry = arrayEntry("Media")
        if (!mediaEntry.expanded)
            mouseClick(mediaEntry.arrow)
        verify(mediaEntry.expanded)
        var bell = findChild(screen(), "bell")
        verify(bell.counter > 0, "events came since the start")
        var original = LanguageListModel.currentIndex

        function chooseLanguage(row) {
            closeStartupNotices()
            sidebar().openPageApplicationSettings()
            drawn()
            var settingsPage = page()
            compare(settingsPage.objectName, "pageApplicationSettings")
            pickInCombo(settingsPage.languageBox, row)
            drawn()
        }
        sidebar().openPageApplicationSettings()
        var originalRow = page().languageProxy.currentIndex
        chooseLanguage((originalRow + 1) % page().languageBox.count)
        verify(LanguageListModel.currentIndex !== original)
        chooseLanguage(originalRow)
        compare(LanguageListModel.currentIndex, original)
        closeStartupNotices()

        // The sidebar is made anew: its groups closed, the management group open.
        bar = sidebar()
        verify(!findChild(bar, "arraysGroup").expanded)
        verify(!findChild(bar, "globalSpareGroup").expanded)
        verify(findChild(bar, "managementGroup").expanded)
        verify(!findChild(bar, "freeDisksGroup").expanded)
        bell = findChild(screen(), "bell")
        compare(bell.counter, 0)
        verify(!bell.badgeVisible)
        compare(fileName(bar.pageLoader.source), "PageApplicationSettings.qml")
    }

    // Device settings, "Save to file": while the file dialog is open the page is locked and says
    // so beside the two settings-file buttons, covering neither of them.
    function test_8_saveToFileSaysPleaseWaitBesideTheButtons() {
        sidebar().openPageDeviceSettings()
        drawn()
        var settingsPage = page()
        var fileSwitch = findChild(settingsPage, "saveSettingsSwitch")
        if (!fileSwitch.checked)
            mouseClick(fileSwitch)
        verify(fileSwitch.checked)
        var save = findChild(settingsPage, "saveButton")
        var restore = findChild(settingsPage, "restoreButton")
        settingsPage.flickable.contentY = Math.max(0, save.mapToItem(settingsPage.flickable.contentItem, 0, 0).y - 100)
        drawn()
        mouseClick(save)
        var loader = findChild(settingsPage, "saveDialogLoader")
        verify(loader.item, "the file dialog is open")
        verify(settingsPage.locked)
        var wait = findChild(settingsPage, "pleaseWait")
        verify(wait.visible)
        drawn()
        snapshot("settings-save-to-file.png")
        var waitBox = wait.mapToItem(null, 0, 0, wait.width, wait.height)
        var buttons = [save, restore]
        for (var i = 0; i < buttons.length; ++i) {
            var box = buttons[i].mapToItem(null, 0, 0, buttons[i].width, buttons[i].height)
            verify(waitBox.x >= box.x + box.width || waitBox.x + waitBox.width <= box.x
                   || waitBox.y >= box.y + box.height || waitBox.y + waitBox.height <= box.y,
                   "\"Please wait...\" leaves " + buttons[i].caption + " uncovered")
        }
        verify(waitBox.x + waitBox.width <= window.width, "and stays in the window")
        loader.item.rejected()
        compare(loader.item, null)
        verify(!settingsPage.locked)
    }

    // A dialog darkens the window and takes its clicks, not its wheel: turned over the darkened
    // device settings page beside the dialog, the wheel scrolls that page.
    function test_8b_theWheelBesideADialogScrollsThePageBehind() {
        sidebar().openPageDeviceSettings()
        drawn()
        var flick = page().flickable
        verify(flick.contentHeight > flick.height, "the page scrolls at this size")
        flick.contentY = 0
        window.showWizard("qrc:///qml/Wizards/AdapterInfo/AdapterInfo.qml")
        var dialog = settled(wizard())
        // Right of the dialog, over the page.
        var box = dialog.window.mapToItem(null, 0, 0, dialog.window.width, dialog.window.height)
        var x = (box.x + box.width + window.width) / 2
        var y = window.height / 2
        var onPage = flick.mapFromItem(null, x, y)
        verify(onPage.x > 0 && onPage.x < flick.width && onPage.y > 0 && onPage.y < flick.height,
               "the point lies over the page")
        mouseWheel(window.contentItem, x, y, 0, -120)
        tryVerify(function () { return flick.contentY > 0 }, 3000, "the page behind scrolls")
        verify(wizard() === dialog, "the wheel leaves the dialog open")
        snapshot("dialog-over-scrolled-page.png")
        dialog.closeWizard()
        flick.cancelFlick()
        flick.contentY = 0
    }

    // The pages the sidebar opens keep the same distance from its line as the overview.
    function test_9_pagesKeepTheirMarginFromTheSidebar() {
        var line = sidebar().mapToItem(null, sidebar().width, 0).x + 2
        var arrayPage = openArrayPage("Media")
        compare(arrayPage.nameField.mapToItem(null, 0, 0).x - line, 20, "array page title")
        compare(arrayPage.tabs.mapToItem(null, 0, 0).x - line, 20, "array page tabs")
        sidebar().openPageNotification()
        drawn()
        compare(page().rows.mapToItem(null, 0, 0).x - line, 20, "notification rows")
        openOverview()
        drawn()
        compare(findChild(page(), "overviewTitle").mapToItem(null, 0, 0).x - line, 20, "overview title")
    }

    // Every stripe size the controller offers has its own label, the same in the create wizard's
    // list and in the device's details.
    // The device's identifiers in the details, as the device's record holds them.
    function test_deviceDetailsShowTheIdsOfTheRecord() {
        sidebar().openPageDeviceSettings()
        drawn()
        window.showWizard("qrc:///qml/Wizards/AdapterInfo/AdapterInfo.qml")
        var details = settled(wizard()).currentPage
        var values = {}
        details.rows.forEach(function (row) { values[row.label] = row.value })
        compare(values["Device ID"], String(0x6320))
        compare(values["Subdevice ID"], "4")
        wizard().closeWizard()
    }

    function test_stripeSizeLabels_data() {
        return [
            { tag: "16 KiB", code: 16, label: "16 K" },
            { tag: "32 KiB", code: 32, label: "32 K" },
            { tag: "64 KiB", code: 64, label: "64 K" },
            { tag: "128 KiB", code: 128, label: "128 K" },
            { tag: "256 KiB", code: 256, label: "256 K" },
            { tag: "512 KiB", code: 512, label: "512 K" },
            { tag: "1 MiB", code: 1024, label: "1024 K" }
        ]
    }
    function test_stripeSizeLabels(data) {
        compare(RangeModel.stripeSizeDescription(data.code), data.label)
        var offered = App.createArrayWizardProxy.supportStripeSize
        var at = offered.indexOf(data.label)
        verify(at >= 0, data.label + " offered: " + offered)
        compare(App.createArrayWizardProxy.findStripeSizeById(at), data.code)
        sidebar().openPageDeviceSettings()
        drawn()
        window.showWizard("qrc:///qml/Wizards/AdapterInfo/AdapterInfo.qml")
        var details = settled(wizard()).currentPage
        var supported = details.rows.filter(function (row) { return row.label === "Supported stripe size" })
        compare(supported.length, 1)
        verify(supported[0].value.split("; ").indexOf(data.label) >= 0, supported[0].value)
        verify(supported[0].value.indexOf("Undefined") < 0, supported[0].value)
        wizard().closeWizard()
    }

    // "Download log": a log saved where the user chose needs no word; one that cannot be written
    // there is named in the window once the file dialog has closed.
    function test_notificationsLogThatCannotBeSavedIsNamedInTheWindow() {
        sidebar().openPageNotification()
        drawn()
        var notifications = page()
        var dialog = notifications.fileDialog
        var home = String(dialog.folder)
        dialog.file = home + "/events.log"
        dialog.accepted()
        compare(wizard(), null, "a saved log needs no word")
        dialog.file = home + "/no-such-folder/events.log"
        dialog.accepted()
        tryVerify(function () { return wizard() !== null }, 5000, "the window names the failure")
        compare(wizard().objectName, "eventsLogNotSavedNotice")
        settled(wizard())
        compare(wizard().currentPage.text, "Unable to save the events log to the selected file.")
        snapshot("notifications-log-not-saved.png")
        mouseClick(wizard().currentPage.rightButton)
        compare(wizard(), null)
    }

    // The notifications page at three heights of the page: whole rows on every page, at least six,
    // each event on exactly one page, and a page too low for six rows scrolls to show them.
    function test_notificationPages_data() {
        return [ { tag: "426", height: 426 }, { tag: "600", height: 600 }, { tag: "800", height: 800 } ]
    }
    function test_notificationPages(data) {
        if (PackageVDListModel.count > 0 && EventListModel.rowCount() < 60) {
            later()
            verify(TestMachine.postDiskEvents(60))
            pollEvents()
            bannersRead()
        }
        // The page sits between the header (70), the status bar (40) and the screen's margins (20 each).
        window.height = data.height + 150
        sidebar().openPageNotification()
        drawn()
        var notifications = page()
        compare(notifications.height, data.height)
        var rows = notifications.rows
        var rowHeight = notifications.rowHeight
        verify(rows.count > 30, rows.count + " events listed")
        verify(notifications.rowsPerPage >= 6)
        compare(rows.height, notifications.rowsPerPage * rowHeight, "whole rows")
        // The list's bottom in view, scrolling the page when it is too low for it.
        var flick = notifications.flickable
        if (notifications.bodyHeight > notifications.height) {
            verify(flick.interactive, "a page too low for six rows scrolls")
            flick.contentY = flick.contentHeight - flick.height
            drawn()
        }
        var listBottom = rows.mapToItem(notifications, 0, rows.height).y
        verify(listBottom <= notifications.height + 0.5, "the last row of a page is in view: " + listBottom)
        snapshot("notifications-" + data.height + ".png")

        var paginator = notifications.paginator
        var seen = []
        for (var p = 1; p <= paginator.pageCount; ++p) {
            paginator.gotoPage(p)
            compare(rows.contentY % rowHeight, 0, "page " + p + " starts with a whole row")
            for (var y = rows.contentY; y < rows.contentY + rows.height; y += rowHeight) {
                var row = rows.indexAt(10, y + rowHeight / 2)
                if (row >= 0) {
                    verify(seen.indexOf(row) < 0, "row " + row + " is shown on one page only")
                    seen.push(row)
                }
            }
        }
        compare(seen.length, rows.count, "every event is on a page")
        paginator.gotoPage(1)
        flick.contentY = 0
        window.height = 536
    }
}

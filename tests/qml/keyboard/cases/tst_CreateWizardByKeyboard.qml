import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10

// The create wizard over the enclosure without arrays, with the keyboard alone: Tab reaches the
// create button and, in the wizard, every control of the page in reading order, each with its
// focus ring; Return presses the page's default button; Escape closes the wizard and gives the
// keyboard back to the button that opened it.
KeyboardWindow {
    name: "CreateWizardByKeyboard"
    machine: "overview-no-array.json"

    function wizard() { return window.wizardLoader.item }
    function page() { return wizard().currentPage }

    // The machine's disks stand in bays 1 to 8, as the user counts them: none is left out of
    // the enclosure's picture.
    function test_disksNumberedAsTheirBays() {
        var ids = []
        for (var row = 0; row < PDListModel.count; ++row)
            ids.push(PDListModel.get(row).id)
        ids.sort(function (a, b) { return a - b })
        compare(ids, [1, 2, 3, 4, 5, 6, 7, 8])
    }

    function test_createWizard() {
        var overview = window.sidebar.pageLoader.item
        var create = findChild(overview, "createArrayButton")
        verify(create)
        tryVerify(function () { return create.visible }, 5000, "free disks to create from")
        tabTo(create)
        snapshot("keyboard-create-button.png")
        press(Qt.Key_Return)
        tryVerify(function () { return wizard() && wizard().objectName === "createArrayWizard" }, 5000,
                  "Return opens the wizard")
        compare(page().objectName, "quickCustomPhase")
        verify(focusIs(wizard()), "the wizard holds the keyboard")
        // The page's body shows once the dialog has its size.
        tryVerify(function () { return !wizard().animationRunning })

        // Next waits for a choice: it is no tab stop until then.
        verify(!page().rightButton.enabled)
        var stops = tabTo(page().leftButton)
        verify(focusIs(page().leftButton))
        var quickAt = -1
        var customAt = -1
        for (var i = 0; i < stops.length; ++i) {
            for (var p = stops[i]; p; p = p.parent) {
                if (p === page().quickButton)
                    quickAt = i
                if (p === page().customButton)
                    customAt = i
            }
        }
        verify(quickAt >= 0 && customAt > quickAt, "Quick, then Custom, then Cancel: " + stops)
        // Tab goes round the dialog, never to the screen below it.
        press(Qt.Key_Tab)
        verify(focusIs(wizard()), "Tab stays in the dialog")
        // Return with no choice made presses nothing.
        press(Qt.Key_Return)
        compare(page().objectName, "quickCustomPhase")

        tabTo(page().quickButton)
        press(Qt.Key_Space)
        verify(page().quickButton.checked)
        verify(page().rightButton.enabled)
        tabTo(page().rightButton)
        snapshot("keyboard-create-wizard.png")
        press(Qt.Key_Tab, Qt.ShiftModifier)
        verify(focusIs(page().leftButton), "Shift+Tab goes back to Cancel")

        // Return presses Next from the radio button as from the button itself.
        tabTo(page().quickButton, true)
        press(Qt.Key_Return)
        tryVerify(function () { return page().objectName === "summaryPhase" }, 5000, "Return presses Next")
        verify(focusIs(wizard()), "the next page keeps the keyboard in the dialog")
        tryVerify(function () { return !wizard().animationRunning })
        snapshot("keyboard-create-summary.png")

        press(Qt.Key_Escape)
        tryVerify(function () { return wizard() === null }, 5000, "Escape closes the wizard")
        verify(focusIs(create), "the keyboard is back on the create button")
    }

    // The events the program announces, read while each is announced (the list exists once the
    // back end has started).
    property var announced: []
    Connections {
        id: eventWatch
        target: null
        function onNewEventFound(arg) {
            if (arg && arg.description)
                announced = announced.concat([arg.description])
        }
    }

    // From the overview to Configure RAID with the keyboard, a RAID 5 of disks 1 to 4.
    function openConfigureRAID() {
        var create = findChild(window.sidebar.pageLoader.item, "createArrayButton")
        tryVerify(function () { return create.visible }, 5000, "free disks to create from")
        tabTo(create)
        press(Qt.Key_Return)
        tryVerify(function () { return wizard() && !wizard().animationRunning }, 5000)
        tabTo(page().customButton)
        press(Qt.Key_Space)
        press(Qt.Key_Return)
        tryVerify(function () { return page().objectName !== "quickCustomPhase" && !wizard().animationRunning })
        if (page().objectName === "assigningDiskPhase") {
            press(Qt.Key_Return)
            tryVerify(function () { return page().objectName !== "assigningDiskPhase" && !wizard().animationRunning })
        }
        compare(page().objectName, "chooseRAIDPhase")
        for (var id = 1; id <= 4; ++id) {
            tabTo(findChild(page(), "freeDisk" + id))
            press(Qt.Key_Space)
        }
        compare(wizard().selectedDisks, [1, 2, 3, 4])
        var raid5 = -1
        for (var i = 0; i < wizard().raidModesModel.count; ++i) {
            if (wizard().raidModesModel.get(i).type === EnumTypes.RAID_5)
                raid5 = i
        }
        verify(raid5 >= 0)
        wizard().raidTypeIdx = raid5
        tabTo(page().rightButton)
        press(Qt.Key_Return)
        tryVerify(function () { return page().objectName !== "chooseRAIDPhase" && !wizard().animationRunning })
        // Neighbouring disks bring the advice against them first; its left button goes on.
        if (page().objectName === "arrayIsNotOptimizedWarning") {
            tabTo(page().leftButton)
            press(Qt.Key_Return)
        }
        tryVerify(function () { return page().objectName === "configureRAIDPhase" && !wizard().animationRunning })
    }

    // Configure RAID is taller than the smallest window: Tab scrolls its body to the stripe size
    // and the initialization, below the fold, and back up to the name.
    function test_configureRAIDScrollsToTheFocus() {
        openConfigureRAID()
        verify(page().flickable.interactive, "the body scrolls in the smallest window")
        tabTo(page().stripeCombo)
        snapshot("keyboard-configure-stripe.png")
        tabTo(page().initCombo)
        verify(page().flickable.contentY > 0, "the body scrolled down")
        snapshot("keyboard-configure-init.png")
        tabTo(page().nameInput, true)
        press(Qt.Key_Escape)
        tryVerify(function () { return wizard() === null }, 5000)
    }

    // An array created with a background initialization is announced by the controller's event for
    // it, "Full initialization" (last: it takes disks 1 to 4).
    function test_zBackgroundInitializationIsAnnounced() {
        openConfigureRAID()
        compare(page().initCombo.currentText, "Background")
        if (page().autoFormatSwitch.checked) {
            tabTo(page().autoFormatSwitch)
            press(Qt.Key_Space)
        }
        verify(!page().autoFormatSwitch.checked)
        var name = page().nameInput.text
        tabTo(page().rightButton)
        press(Qt.Key_Return)
        tryVerify(function () { return page().objectName === "summaryPhase" && !wizard().animationRunning })
        announced = []
        eventWatch.target = EventListModel
        tabTo(page().rightButton)
        press(Qt.Key_Return)
        tryVerify(function () { return wizard() === null }, 5000, "Finish creates the array")
        // The device's events, as the poller fetches them at its next tick.
        NotificationReceiver.fetchAllEvents()
        var expected = "Full initialization on \"" + name + "\" started."
        verify(announced.indexOf(expected) >= 0, "announced: " + expected + " among " + JSON.stringify(announced))
    }
}

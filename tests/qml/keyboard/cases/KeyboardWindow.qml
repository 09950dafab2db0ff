import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10
import KeyboardTest 1.0

// The program's main window at its smallest size over the machine the case runs on, worked with the
// keyboard alone: keys typed into it, the item with the keyboard's focus and its focus ring.
TestCase {
    id: base
    when: windowShown

    // The machine file this case runs over; the other machine's run skips it.
    property string machine
    property var window: null

    function fileName(url) { return String(url).replace(/^.*\//, "") }
    function snapshot(name) {
        if (screenshotFolder === "")
            return
        var wizard = window.wizardLoader.item
        if (wizard)
            tryVerify(function () { return !wizard.animationRunning })
        var saved = false
        // The window's root: the screen with any dialog or menu above it.
        root().grabToImage(function (result) {
            saved = result.saveToFile(screenshotFolder + "/" + name)
        })
        tryVerify(function () { return saved }, 5000, "picture " + name)
    }
    function press(key, modifiers) {
        verify(Keyboard.click(window, key, modifiers === undefined ? Qt.NoModifier : modifiers))
    }
    function focused() { return window.activeFocusItem }
    // The window's root item (the application window's contentItem lies below it).
    function root() { return window.screenLoader.Window.contentItem }
    // The focus ring shown in the window: a ring shows only while the control it frames has the
    // focus (a tab bar's ring is on its selected tab, not on the bar's item that has the focus).
    function focusRingShown(item) {
        if (!item || !item.visible)
            return null
        if (item.targetRadius !== undefined && item.shown === true)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var ring = focusRingShown(item.children[i])
            if (ring)
                return ring
        }
        return null
    }
    // A text field shows the focus by its own frame, blue while it has the keyboard.
    function fieldFocusShown(item) {
        for (var p = item; p; p = p.parent) {
            if (p.bordered !== undefined && p.redHighlight !== undefined)
                return p.bordered && p.state === "active"
        }
        return false
    }
    // The control with the focus: the focused item or the nearest of its ancestors named `name`.
    function focusIs(control) {
        for (var p = focused(); p; p = p.parent) {
            if (p === control)
                return true
        }
        return false
    }
    // Why `item` cannot be seen whole, or "" when it can: each item that clips it (a page, a
    // dialog's body, the sidebar, a list), the page's area (which ends above the status bar,
    // clipped or not) and the window hold it inside their bounds.
    function outOfSight(item) {
        var pageArea = window.sidebar ? window.sidebar.pageLoader : null
        for (var p = item.parent; p; p = p.parent) {
            if (!p.clip && p.parent && p !== pageArea)
                continue
            var r = item.mapToItem(p, 0, 0, item.width, item.height)
            if (r.x < -0.5 || r.y < -0.5 || r.x + r.width > p.width + 0.5 || r.y + r.height > p.height + 0.5)
                return item + " at " + JSON.stringify(r) + " outside " + p + " of " + p.width + "x" + p.height
        }
        return ""
    }
    // Tab (or Shift+Tab) until `control` has the focus, each stop showing its ring and in sight;
    // the stops passed on the way.
    function tabTo(control, backwards, limit) {
        var stops = []
        for (var n = 0; n < (limit || 40); ++n) {
            press(Qt.Key_Tab, backwards ? Qt.ShiftModifier : Qt.NoModifier)
            var item = focused()
            verify(item !== null, "a Tab leaves the focus somewhere")
            verify(focusRingShown(root()) !== null || fieldFocusShown(item),
                   "the focused " + item + " shows a focus ring")
            compare(outOfSight(item), "", "the focused control is in sight")
            stops.push(item)
            if (focusIs(control))
                return stops
        }
        fail("Tab never reached " + control + "; stops: " + stops)
    }
    // The new start's notices are answered at once: they come over whatever the user does then.
    function answerStartNotices() {
        window.mailServerCheckDelay.running = false
        window.mailServerCheckDelay.startedAt = 0
        window.delayedStartupCheck()
        while (window.popupLoader.item)
            window.popupLoader.closePopup()
    }

    function initTestCase() {
        if (machineName !== machine)
            skip("runs over " + machine)
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        // The smallest window the program allows.
        window = component.createObject(null, { width: 960, height: 536 })
        waitForRendering(window.contentItem)
        tryVerify(function () { return window.screenLoader.item !== null }, 5000, "the back end starts")
        window.requestActivate()
        tryVerify(function () { return window.active }, 5000, "the window takes the keyboard")
        if (window.loginWizardRequired())
            skip("the main screen needs an administrator")
        tryVerify(function () { return AdapterListModel.count > 0 }, 5000, "the enclosure is found")
        answerStartNotices()
        waitForRendering(window.contentItem)
    }
    // A skip in initTestCase does not keep the case's functions from running.
    function init() {
        if (!window)
            skip("runs over " + machine)
    }
    function cleanupTestCase() {
        if (window)
            window.destroy()
    }
}

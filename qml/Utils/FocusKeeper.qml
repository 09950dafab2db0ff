import QtQuick 2.15
import "Utils.js" as Utils

// Keeps the keyboard where the user works. The window's layers (the screen, then the wizard, popup
// and top popup loaders) are stacked; while a layer above the screen shows something, it holds the
// focus: it takes the focus when it opens, Tab and Shift+Tab go round its controls only, and when it
// closes the focus goes back to the control that had it below. An open drop-down or menu keeps Tab
// among its own rows the same way. Qt Quick's tab chain runs through the whole window, so a Tab
// that leaves the dialog or menu is turned back to its other end.
QtObject {
    id: keeper

    // The window (its contentItem and activeFocusItem are read).
    property var window: null
    // The loaders from the bottom (the screen) to the top.
    property var layers: []
    // The item that had the focus before the last change.
    property Item lastFocus: null
    // Per layer (by index): the control that had the focus when a layer above it opened.
    property var returnFocus: []
    property bool correcting: false

    function contains(ancestor, item) {
        return Utils.contains(ancestor, item)
    }
    // The innermost open pop-up surface (a drop-down or menu) that holds the item.
    function surfaceOf(item) {
        for (var p = item; p; p = p.parent) {
            if (p.showing === true && typeof p.rememberFocus === "function")
                return p
        }
        return null
    }
    function layerIndexOf(item) {
        for (var i = layers.length - 1; i >= 0; --i) {
            if (contains(layers[i], item))
                return i
        }
        return -1
    }
    function topIndex() {
        for (var i = layers.length - 1; i > 0; --i) {
            if (layers[i].item)
                return i
        }
        return 0
    }
    // The first or last tab stop inside `scope`, or null when it has none.
    function edgeStop(scope, forward) {
        var first = Utils.firstTabStop(scope)
        if (!first || forward)
            return first
        var last = first
        var item = first
        for (var n = 0; n < 2000; ++n) {
            item = item.nextItemInFocusChain(true)
            if (!item || item === first || !contains(scope, item))
                break
            last = item
        }
        return last
    }
    // Whether the move from `from` to `to` was a Tab (1), a Shift+Tab (-1) or neither (0). From an
    // item outside the tab chain Qt starts at the window's root.
    function tabDirection(from, to) {
        var start = from.activeFocusOnTab ? from : window.contentItem
        if (start.nextItemInFocusChain(true) === to)
            return 1
        if (start.nextItemInFocusChain(false) === to)
            return -1
        return 0
    }
    function setFocus(item, reason) {
        correcting = true
        item.forceActiveFocus(reason)
        correcting = false
        lastFocus = window.activeFocusItem
    }

    function activeFocusMoved() {
        if (correcting || !window)
            return
        var from = lastFocus
        var to = window.activeFocusItem
        lastFocus = to
        if (!from || !to || from === to)
            return
        var top = layers[topIndex()]
        var trap = surfaceOf(from)
        if (!trap && topIndex() > 0 && contains(top, from))
            trap = top
        if (!trap || contains(trap, to))
            return
        // A drop-down opened from the dialog or menu takes the keyboard itself.
        var toSurface = surfaceOf(to)
        if (toSurface && toSurface !== trap)
            return
        var direction = tabDirection(from, to)
        if (direction !== 0) {
            var stop = edgeStop(trap, direction > 0)
            setFocus(stop || trap, direction > 0 ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        } else if (trap === top) {
            // Nothing below an open dialog takes the keyboard.
            setFocus(trap, Qt.OtherFocusReason)
        }
    }

    // A loader's content changed: the top layer takes the focus, or gives it back where it was.
    function layerContentChanged() {
        if (!window || layers.length === 0)
            return
        var index = topIndex()
        var layer = layers[index]
        var focused = window.activeFocusItem
        var focusedIndex = focused ? layerIndexOf(focused) : -1
        if (focusedIndex === index)
            return
        var saved = returnFocus.slice()
        if (focusedIndex >= 0 && focusedIndex < index)
            saved[focusedIndex] = focused
        var back = saved[index]
        saved[index] = null
        returnFocus = saved
        if (back && back.visible && back.enabled && contains(layer, back))
            setFocus(back, Qt.OtherFocusReason)
        else
            setFocus(layer, Qt.OtherFocusReason)
    }
}

import QtQuick 2.15
import QtQuick.Window 2.15

// What every pop-up surface shares: a showing flag, and closing that hands the keyboard focus back
// to the item that had it before the pop-up opened. Escape closes it; the arrow keys move the
// focus from row to row of a menu (Tab does the same, see FocusKeeper).
FocusScope {
    id: base

    property bool showing: false
    property bool closeOnResize: false
    property Item previousFocusItem: null

    signal opened
    signal closed

    function rememberFocus(inWindowOf) {
        previousFocusItem = (inWindowOf || base).Window.activeFocusItem
    }
    Keys.onPressed: {
        if (!showing)
            return
        if (event.key === Qt.Key_Escape) {
            close()
            event.accepted = true
        } else if (event.key === Qt.Key_Down || event.key === Qt.Key_Up) {
            event.accepted = moveFocus(event.key === Qt.Key_Down)
        }
    }
    // The next (or previous) control of the pop-up after the one with the focus, round the end.
    function moveFocus(forward) {
        var current = base.Window.activeFocusItem
        var stops = []
        var item = base.nextItemInFocusChain(true)
        for (var n = 0; n < 500 && item && item !== base && stops.indexOf(item) < 0; ++n) {
            var inside = false
            for (var p = item; p; p = p.parent) {
                if (p === base) {
                    inside = true
                    break
                }
            }
            if (!inside)
                break
            stops.push(item)
            item = item.nextItemInFocusChain(true)
        }
        if (stops.length === 0)
            return false
        var at = stops.indexOf(current)
        var next = at < 0 ? (forward ? 0 : stops.length - 1) : (at + (forward ? 1 : stops.length - 1)) % stops.length
        stops[next].forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        return true
    }
    function close() {
        if (!showing)
            return
        showing = false
        if (previousFocusItem)
            previousFocusItem.forceActiveFocus()
        previousFocusItem = null
        closed()
    }
}

import QtQuick 2.15
import QtQuick.Window 2.15

// What every pop-up surface shares: a showing flag, and closing that hands the keyboard focus back
// to the item that had it before the pop-up opened.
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

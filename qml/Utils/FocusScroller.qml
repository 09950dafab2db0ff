import QtQuick 2.15
import "../Styles"
import "Utils.js" as Utils

// Keeps the control with the keyboard's focus in sight: every flickable that holds it (a page, a
// dialog's body, the sidebar, a list) moves just far enough to show the control with its focus
// ring, the innermost first. Without it Tab walks on to controls scrolled out of the view. A
// flickable the user cannot scroll is positioned by its owner (a paged list) and is left alone.
// What is not a control is reached by moving the page itself: the keys that move a page, when no
// control takes them, move the page's flickable (scrollByKey).
QtObject {
    // Room kept around the control: its focus ring and a little air.
    readonly property real margin: AppStyle.focusRingGap + AppStyle.focusRingWidth + 4

    function isFlickable(item) {
        return item.contentItem !== undefined && item.contentY !== undefined && item.flickableDirection !== undefined
    }
    // The position along one axis at which a view of `size` shows [start, end] of its content, the
    // start first when both cannot show; kept inside the content's bounds.
    function position(current, size, start, end, origin, extent) {
        var next = current
        if (start < current || end - start > size)
            next = start
        else if (end > current + size)
            next = end - size
        return Math.max(origin, Math.min(next, origin + extent - size))
    }
    function scroll(flickable, item) {
        if (!flickable.interactive)
            return
        var shown = item.mapToItem(flickable.contentItem, -margin, -margin, item.width + 2 * margin,
                                   item.height + 2 * margin)
        if (flickable.contentHeight > flickable.height)
            flickable.contentY = position(flickable.contentY, flickable.height, shown.y, shown.y + shown.height,
                                          flickable.originY, flickable.contentHeight)
        if (flickable.contentWidth > flickable.width)
            flickable.contentX = position(flickable.contentX, flickable.width, shown.x, shown.x + shown.width,
                                          flickable.originX, flickable.contentWidth)
    }
    // What Up and Down move a page by: about a line of text.
    readonly property real lineStep: 40

    // A flickable that PageUp, PageDown, the arrows, Home and End can move: shown, scrollable by the
    // user, taller in content than in view and not bound to the horizontal.
    function movesUpAndDown(flickable) {
        return isFlickable(flickable) && flickable.visible && flickable.interactive
                && flickable.flickableDirection !== Flickable.HorizontalFlick
                && flickable.contentHeight > flickable.height
    }
    // The flickable those keys move on `page`: the innermost one holding `focused`, else the
    // outermost the page shows (the focus may be outside the page, or on no control at all).
    function pageFlickable(page, focused) {
        if (!page)
            return null
        for (var item = focused; item && item !== page; item = item.parent) {
            if (movesUpAndDown(item) && Utils.contains(page, item))
                return item
        }
        var level = [page]
        for (var depth = 0; level.length > 0 && depth < 64; ++depth) {
            var next = []
            for (var i = 0; i < level.length; ++i) {
                if (movesUpAndDown(level[i]))
                    return level[i]
                if (!level[i].visible)
                    continue
                for (var c = 0; c < level[i].children.length; ++c)
                    next.push(level[i].children[c])
            }
            level = next
        }
        return null
    }
    // Moves the page for a key that no control took; true when the key was one of those keys
    // and the page can move.
    function scrollByKey(event, page, focused) {
        if (event.modifiers !== Qt.NoModifier && event.modifiers !== Qt.KeypadModifier)
            return false
        var pages = 0
        var lines = 0
        switch (event.key) {
        case Qt.Key_Up: lines = -1; break
        case Qt.Key_Down: lines = 1; break
        case Qt.Key_PageUp: pages = -1; break
        case Qt.Key_PageDown: pages = 1; break
        case Qt.Key_Home: pages = -Infinity; break
        case Qt.Key_End: pages = Infinity; break
        default: return false
        }
        var flickable = pageFlickable(page, focused)
        if (!flickable)
            return false
        // A page keeps a line of what was in view, so that the eye finds its place again.
        var step = lines * lineStep + pages * Math.max(lineStep, flickable.height - lineStep)
        var top = flickable.originY
        var bottom = flickable.originY + flickable.contentHeight - flickable.height
        flickable.contentY = Math.max(top, Math.min(flickable.contentY + step, bottom))
        return true
    }

    function show(item) {
        if (!item)
            return
        for (var child = item, p = item.parent; p; child = p, p = p.parent) {
            if (isFlickable(p) && child === p.contentItem)
                scroll(p, item)
        }
    }
}

import QtQuick 2.15
import "../Styles"

// Keeps the control with the keyboard's focus in sight: every flickable that holds it (a page, a
// dialog's body, the sidebar, a list) moves just far enough to show the control with its focus
// ring, the innermost first. Without it Tab walks on to controls scrolled out of the view. A
// flickable the user cannot scroll is positioned by its owner (a paged list) and is left alone.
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
    function show(item) {
        if (!item)
            return
        for (var child = item, p = item.parent; p; child = p, p = p.parent) {
            if (isFlickable(p) && child === p.contentItem)
                scroll(p, item)
        }
    }
}

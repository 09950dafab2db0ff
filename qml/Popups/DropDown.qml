import QtQuick 2.15
import QtQuick.Window 2.15

// A pop-up frame opened next to any item. It covers the window while it shows so that a click
// outside closes it and the wheel does not scroll the page below.
PopupBase {
    id: dropDown

    // The point of the caller that the frame attaches to (an Item.TransformOrigin value).
    property int anchor: Item.TopRight
    property bool restorePositionAfterResizeContents: true
    property bool animationEnabled: false
    property bool closeAfterWizardSourceChanged: true
    property bool closeAfterPopupSourceChanged: true
    property bool closeAfterTopPopupSourceChanged: true
    property int elevation: 1
    property real triangleHOffset: 16
    property bool showPointer: true
    property bool closeOnOutsideClick: true
    readonly property int windowMargin: 16
    readonly property alias frame: frame
    // Where the frame stands, in the coordinates of the window's root.
    readonly property rect frameRect: Qt.rect(reveal.x, reveal.y, frame.width, frame.height)
    // Parts of the frame's width and height shown while it opens or closes.
    property real widthFactor: 1
    property real heightFactor: 1
    default property alias content: frame.content

    property Item caller: null
    property real offsetX: 0
    property real offsetY: 0

    readonly property bool anchorLeft: anchor === Item.TopLeft || anchor === Item.Left || anchor === Item.BottomLeft
    readonly property bool anchorRight: anchor === Item.TopRight || anchor === Item.Right || anchor === Item.BottomRight
    readonly property bool anchorTop: anchor === Item.TopLeft || anchor === Item.Top || anchor === Item.TopRight
    readonly property bool anchorBottom: anchor === Item.BottomLeft || anchor === Item.Bottom || anchor === Item.BottomRight
    readonly property bool anchorCentre: anchor === Item.Center

    readonly property real contentWidth: frame.contentHolder.children.length > 0 ? contentItemOf().implicitWidth : 0
    readonly property real contentHeight: frame.contentHolder.children.length > 0 ? contentItemOf().implicitHeight : 0
    readonly property bool leftAlone: anchor === Item.Left

    closeOnResize: true
    visible: showing || closeAnimation.running
    z: 10000
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    ParallelAnimation {
        id: openAnimation
        NumberAnimation { target: dropDown; property: "opacity"; from: 0; to: 1; duration: 300; easing.type: Easing.InOutQuad }
        NumberAnimation { target: dropDown; property: "widthFactor"; from: 0; to: 1; duration: 150; easing.type: Easing.InOutQuad }
        NumberAnimation { target: dropDown; property: "heightFactor"; from: 0; to: 1; duration: 300; easing.type: Easing.InOutQuad }
    }
    ParallelAnimation {
        id: closeAnimation
        NumberAnimation { target: dropDown; property: "opacity"; to: 0; duration: 300; easing.type: Easing.InOutQuad }
        NumberAnimation { target: dropDown; property: "heightFactor"; to: 0; duration: 300; easing.type: Easing.InOutQuad }
        SequentialAnimation {
            PauseAnimation { duration: 150 }
            NumberAnimation { target: dropDown; property: "widthFactor"; to: 0; duration: 150; easing.type: Easing.InOutQuad }
        }
    }
    onShowingChanged: {
        openAnimation.stop()
        closeAnimation.stop()
        if (showing && animationEnabled) {
            openAnimation.start()
        } else if (!showing && animationEnabled) {
            closeAnimation.start()
        } else {
            opacity = 1
            widthFactor = 1
            heightFactor = 1
        }
    }

    function contentItemOf() {
        return frame.contentHolder.children[0]
    }

    function frameWidth() {
        return contentWidth + (leftAlone && showPointer ? frame.triangleHeight : 0)
    }
    function frameHeight() {
        return contentHeight + (anchorBottom && showPointer ? frame.triangleHeight : 0)
    }

    function open(callerItem, dx, dy) {
        if (!callerItem)
            return
        if (!showing)
            rememberFocus(callerItem)
        var root = callerItem.Window.contentItem
        if (root && parent !== root)
            parent = root
        caller = callerItem
        offsetX = dx === undefined ? 0 : dx
        offsetY = dy === undefined ? 0 : dy
        place()
        showing = true
        opened()
    }

    function place() {
        var origin = caller.mapToItem(parent, 0, 0)
        var w = frameWidth()
        var h = frameHeight()
        var fx, fy
        if (anchorLeft && !(leftAlone))
            fx = origin.x
        else if (anchorRight)
            fx = origin.x + caller.width - w
        else if (leftAlone)
            fx = origin.x + caller.width
        else
            fx = origin.x + (caller.width - w) / 2
        if (anchorBottom)
            fy = origin.y + caller.height
        else if (anchorTop)
            fy = origin.y - h
        else
            fy = origin.y + (caller.height - h) / 2
        fx += offsetX
        fy += offsetY
        // Keep the frame inside the window, with a margin.
        var overflowX = fx + w - parent.width
        if (overflowX > 0)
            fx -= overflowX + windowMargin
        var overflowY = fy + h - parent.height
        if (overflowY > 0)
            fy -= overflowY + windowMargin
        reveal.x = fx
        reveal.y = fy
        frame.width = w
        frame.height = h
    }

    onAnchorChanged: close()
    onContentWidthChanged: restoreAfterResize()
    onContentHeightChanged: restoreAfterResize()
    function restoreAfterResize() {
        if (showing && restorePositionAfterResizeContents && caller)
            open(caller, offsetX, offsetY)
    }

    Connections {
        target: dropDown.parent
        enabled: dropDown.showing && dropDown.closeOnResize
        function onWidthChanged() { dropDown.close() }
        function onHeightChanged() { dropDown.close() }
    }
    Connections {
        target: typeof wizardLoader !== "undefined" ? wizardLoader : null
        // A loader that is going (the window's end, a rebuilt screen) has lost its signals.
        ignoreUnknownSignals: true
        enabled: dropDown.closeAfterWizardSourceChanged
        function onSourceChanged() { dropDown.close() }
        function onSourceComponentChanged() { dropDown.close() }
    }
    Connections {
        target: typeof popupLoader !== "undefined" ? popupLoader : null
        // A loader that is going (the window's end, a rebuilt screen) has lost its signals.
        ignoreUnknownSignals: true
        enabled: dropDown.closeAfterPopupSourceChanged
        function onSourceChanged() { dropDown.close() }
        function onSourceComponentChanged() { dropDown.close() }
    }
    Connections {
        target: typeof topPopupLoader !== "undefined" ? topPopupLoader : null
        // A loader that is going (the window's end, a rebuilt screen) has lost its signals.
        ignoreUnknownSignals: true
        enabled: dropDown.closeAfterTopPopupSourceChanged
        function onSourceChanged() { dropDown.close() }
        function onSourceComponentChanged() { dropDown.close() }
    }

    MouseArea {
        id: outside
        anchors.fill: parent
        enabled: dropDown.showing && dropDown.closeOnOutsideClick
        onPressed: dropDown.close()
        onWheel: wheel.accepted = true
    }
    Item {
        id: reveal
        width: frame.width * dropDown.widthFactor
        height: frame.height * dropDown.heightFactor
        clip: dropDown.widthFactor < 1 || dropDown.heightFactor < 1
        PopupView {
            id: frame
            elevation: dropDown.elevation
            triangleHOffset: dropDown.triangleHOffset
            trianglePlacement: !dropDown.showPointer ? "none"
                             : dropDown.leftAlone ? "leftCenter"
                             : !dropDown.anchorBottom ? "none"
                             : dropDown.anchorLeft ? "bottomLeft"
                             : dropDown.anchorRight ? "bottomRight" : "bottomCenter"
        }
    }
}

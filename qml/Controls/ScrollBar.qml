import QtQuick 2.15
import "../Styles"

// A thin scroll bar over the edge of a flickable or list. The slider shows the visible part;
// dragging it moves the content, pressing the track pages towards the press point.
Rectangle {
    id: bar

    property Flickable target
    property bool verticalOrientation: target ? !(target.flickableDirection === Flickable.HorizontalFlick
                                                  || target.orientation === ListView.Horizontal) : true
    property int sliderWidth: 6
    readonly property int minimumSliderLength: 30

    readonly property real trackLength: verticalOrientation ? height : width
    readonly property real visibleFraction: !target ? 1
                                           : verticalOrientation ? target.visibleArea.heightRatio
                                                                 : target.visibleArea.widthRatio
    readonly property real visibleStart: !target ? 0
                                        : verticalOrientation ? target.visibleArea.yPosition
                                                              : target.visibleArea.xPosition
    readonly property real contentLength: !target ? 0 : verticalOrientation ? target.contentHeight : target.contentWidth
    readonly property real viewLength: !target ? 0 : verticalOrientation ? target.height : target.width
    readonly property real sliderLength: {
        var length = trackLength * Math.min(1, visibleFraction)
        return visibleStart < 0 ? Math.max(minimumSliderLength, length) : length
    }
    readonly property real sliderPosition: Math.max(0, Math.min(trackLength * visibleStart,
                                                                trackLength - minimumSliderLength))
    property real pressPoint: 0

    color: AppStyle.transparent
    width: verticalOrientation ? sliderWidth : (target ? target.width : 0)
    height: verticalOrientation ? (target ? target.height : 0) : sliderWidth

    function contentStart() {
        return verticalOrientation ? target.originY : target.originX
    }
    function setContentPosition(position) {
        var maximum = Math.max(0, contentLength - viewLength)
        var clamped = Math.max(0, Math.min(position, maximum)) + contentStart()
        if (verticalOrientation)
            target.contentY = clamped
        else
            target.contentX = clamped
    }
    function currentContentPosition() {
        return (verticalOrientation ? target.contentY : target.contentX) - contentStart()
    }
    // One step of paging towards the press point: the distance from the slider's near edge to the
    // press point plus half a slider length, which brings the slider's centre under the press
    // point, so repeated steps settle there instead of swinging past it.
    function pageTowardsPress() {
        if (!target || trackLength <= 0)
            return
        var start = slider.position
        var distance = pressPoint > start + sliderLength ? (pressPoint - (start + sliderLength)) + sliderLength / 2
                     : pressPoint < start ? (pressPoint - start) - sliderLength / 2 : 0
        if (distance !== 0)
            setContentPosition(currentContentPosition() + distance * contentLength / trackLength)
    }

    MouseArea {
        id: trackArea
        anchors.fill: parent
        onPressed: {
            bar.pressPoint = bar.verticalOrientation ? mouse.y : mouse.x
            bar.pageTowardsPress()
            pageTimer.start()
        }
        onReleased: pageTimer.stop()
        onCanceled: pageTimer.stop()
    }
    Timer {
        id: pageTimer
        interval: 20
        repeat: true
        onTriggered: bar.pageTowardsPress()
    }
    Rectangle {
        id: slider
        readonly property real position: bar.verticalOrientation ? y : x
        x: bar.verticalOrientation ? 0 : bar.sliderPosition
        y: bar.verticalOrientation ? bar.sliderPosition : 0
        width: bar.verticalOrientation ? bar.sliderWidth : bar.sliderLength
        height: bar.verticalOrientation ? bar.sliderLength : bar.sliderWidth
        radius: 3
        color: AppStyle.greyPressed
        visible: bar.visibleFraction < 1

        MouseArea {
            anchors.fill: parent
            property real grabOffset: 0
            onPressed: grabOffset = bar.verticalOrientation ? mouse.y : mouse.x
            onPositionChanged: {
                var inBar = mapToItem(bar, mouse.x, mouse.y)
                var sliderStart = (bar.verticalOrientation ? inBar.y : inBar.x) - grabOffset
                if (bar.trackLength > 0)
                    bar.setContentPosition(sliderStart / bar.trackLength * bar.contentLength)
            }
        }
    }
}

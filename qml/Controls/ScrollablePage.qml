import QtQuick 2.15
import KelvorQml 2.10
import "../Styles"

// The base of every page: the content sits in a flickable of the page's body size and scrolls
// when the window is smaller than the body.
Item {
    id: page

    property real bodyWidth: 0
    property real bodyHeight: 0
    property bool hScrollEnabled: true
    property bool vScrollEnabled: true
    property alias interactive: flick.interactive
    property alias flickable: flick
    default property alias data: content.data

    readonly property real maximimBodyHeight: (typeof mainApplicationWindow !== "undefined" ? mainApplicationWindow.height : 0)
                                             - AppStyle.screenHeaderHeight - AppStyle.screenStatusBarHeight
    readonly property real maximimBodyWidth: (typeof mainApplicationWindow !== "undefined" ? mainApplicationWindow.width : 0)
                                            - (typeof sidebar !== "undefined" && sidebar ? sidebar.width : 0)

    implicitWidth: hScrollEnabled ? Math.min(bodyWidth, maximimBodyWidth) : content.childrenRect.width
    implicitHeight: vScrollEnabled ? Math.min(bodyHeight, maximimBodyHeight) : content.childrenRect.height

    function checkBodySize() {
        if (bodyHeight <= 0)
            LogUI.warn("Flickable: bodyHeight property is less or equal 0. Can't determine child items height!")
        if (bodyWidth <= 0)
            LogUI.warn("Flickable: bodyWidth property is less or equal 0. Can't determine child items width!")
    }
    Component.onCompleted: checkBodySize()

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: page.bodyWidth
        contentHeight: page.bodyHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        flickableDirection: (page.hScrollEnabled && page.vScrollEnabled) ? Flickable.HorizontalAndVerticalFlick
                          : page.hScrollEnabled ? Flickable.HorizontalFlick
                          : page.vScrollEnabled ? Flickable.VerticalFlick : Flickable.AutoFlickDirection
        // A page that does not scroll holds its content itself.
        Item {
            id: content
            parent: flick.interactive ? flick.contentItem : page
            width: Math.max(page.bodyWidth, 0)
            height: Math.max(page.bodyHeight, 0)
        }
    }
    ScrollBar {
        target: flick
        verticalOrientation: true
        anchors.left: flick.right
        anchors.leftMargin: 10 + width / 2
        anchors.top: flick.top
        visible: page.vScrollEnabled && flick.visible && flick.interactive && page.bodyHeight > page.height
    }
    ScrollBar {
        target: flick
        verticalOrientation: false
        anchors.top: flick.bottom
        anchors.left: flick.left
        visible: page.hScrollEnabled && flick.visible && flick.interactive && page.bodyWidth > page.width
    }
}

import QtQuick 2.15
import "../../Styles"
import ".."

// The list inside a combo box or menu drop-down: one row per entry, scrolling with a scroll bar
// when it is taller than the room it has.
Item {
    id: listItem

    property var entries: []
    property int currentIndex: -1
    property bool selectable: true
    property real maximumHeight: 100000
    property int delegateHorizontalAlignment: Text.AlignHCenter
    property int delegateVerticalAlignment: Text.AlignVCenter
    property bool delegateIsComponentLoader: false
    // The rows are made when the list first opens: a menu that stays closed costs no rows.
    property bool populated: false
    readonly property int rowHeight: 40
    readonly property alias view: view

    signal rowClicked(int index)

    readonly property real widestRow: {
        var widest = 120
        for (var i = 0; i < view.contentItem.children.length; ++i)
            widest = Math.max(widest, view.contentItem.children[i].implicitWidth)
        return widest
    }
    // The height that shows every row at once.
    readonly property real fullHeight: {
        var shown = 0
        for (var i = 0; i < entries.length; ++i) {
            if (!entries[i] || entries[i].visible)
                ++shown
        }
        return shown * rowHeight + 2
    }
    implicitWidth: widestRow + 2
    // From the entries rather than the rows, so that the list has its height before its rows are
    // made and makes them all at once when it first opens.
    implicitHeight: Math.min(fullHeight, maximumHeight)

    // Scroll so that row `index` is at the top, as far as the content allows; -1 goes to the top.
    function scrollToIndex(index) {
        if (index < 0) {
            view.contentY = 0
            return
        }
        view.contentY = Math.max(0, Math.min(index * rowHeight, view.contentHeight - view.height))
    }
    function scrollToLetter(letter) {
        var wanted = letter.toUpperCase()
        for (var i = 0; i < entries.length; ++i) {
            if (entries[i] && entries[i].visible && entries[i].text.toUpperCase().indexOf(wanted) === 0) {
                scrollToIndex(i)
                return i
            }
        }
        return -1
    }

    ListView {
        id: view
        anchors.fill: parent
        anchors.margins: 1
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: listItem.populated ? listItem.entries.length : 0
        delegate: Loader {
            id: rowLoader
            readonly property var entry: listItem.entries[index]
            readonly property bool shown: entry ? entry.visible : true
            width: ListView.view.width
            height: shown ? listItem.rowHeight : 0
            visible: shown
            sourceComponent: listItem.delegateIsComponentLoader ? componentRow : textRow
            Component {
                id: textRow
                ComboBoxItemDelegate {
                    text: rowLoader.entry ? rowLoader.entry.text : ""
                    enabled: rowLoader.entry ? rowLoader.entry.enabled : true
                    selectable: listItem.selectable
                    selected: index === listItem.currentIndex
                    isFirst: index === 0
                    isLast: index === listItem.entries.length - 1
                    horizontalAlignment: listItem.delegateHorizontalAlignment
                    verticalAlignment: listItem.delegateVerticalAlignment
                    onClicked: listItem.rowClicked(index)
                }
            }
            Component {
                id: componentRow
                Loader {
                    sourceComponent: rowLoader.entry ? rowLoader.entry.entry : null
                }
            }
        }
    }
    ScrollBar {
        target: view
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.top: parent.top
        visible: view.contentHeight > view.height
    }
}

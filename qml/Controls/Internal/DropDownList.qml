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
    // The row the keyboard is on: Up and Down move it over the rows that can be picked, Return,
    // Enter and Space pick it.
    property int keyIndex: -1
    readonly property int rowHeight: 40
    readonly property alias view: view

    signal rowClicked(int index)

    function pickable(index) {
        var entry = entries[index]
        return !entry || (entry.visible && entry.enabled)
    }
    // The keyboard starts on `index` when it can be picked, else on the first row that can.
    function startKeysAt(index) {
        keyIndex = -1
        if (index >= 0 && index < entries.length && pickable(index))
            keyIndex = index
        else
            moveKey(1, -1)
    }
    // From the keyboard's row (or the current one, or the end) to the next row that can be picked.
    function moveKey(step, start) {
        var from = start !== undefined ? start : keyIndex >= 0 ? keyIndex : selectable ? currentIndex : -1
        if (from < 0 && step < 0)
            from = entries.length
        for (var i = from + step; i >= 0 && i < entries.length; i += step) {
            if (pickable(i)) {
                keyIndex = i
                view.positionViewAtIndex(i, ListView.Contain)
                return true
            }
        }
        return false
    }
    function activateKeyRow() {
        if (keyIndex < 0 || keyIndex >= entries.length || !pickable(keyIndex))
            return
        var row = view.itemAtIndex(keyIndex)
        var shown = row ? (delegateIsComponentLoader ? row.item && row.item.item : row.item) : null
        if (shown && typeof shown.activate === "function")
            shown.activate()
        else
            rowClicked(keyIndex)
    }

    Keys.onPressed: {
        switch (event.key) {
        case Qt.Key_Down:
            moveKey(1)
            break
        case Qt.Key_Up:
            moveKey(-1)
            break
        case Qt.Key_Home:
            moveKey(1, -1)
            break
        case Qt.Key_End:
            moveKey(-1, entries.length)
            break
        case Qt.Key_Return:
        case Qt.Key_Enter:
        case Qt.Key_Space:
            if (!event.isAutoRepeat)
                activateKeyRow()
            break
        default:
            return
        }
        event.accepted = true
    }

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
                if (pickable(i))
                    keyIndex = i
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
                    keyHighlighted: index === listItem.keyIndex
                    horizontalAlignment: listItem.delegateHorizontalAlignment
                    verticalAlignment: listItem.delegateVerticalAlignment
                    onClicked: listItem.rowClicked(index)
                }
            }
            Component {
                id: componentRow
                Loader {
                    sourceComponent: rowLoader.entry ? rowLoader.entry.entry : null
                    onLoaded: {
                        if (item.keyHighlighted !== undefined)
                            item.keyHighlighted = Qt.binding(function () { return index === listItem.keyIndex })
                    }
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

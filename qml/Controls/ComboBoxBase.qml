import QtQuick 2.15
import QtQuick.Window 2.15
import "../Styles"
import "../Popups"
import "Internal"

// A clickable title that opens a list of entries under its arrow.
Item {
    id: combo

    property alias model: entries.model
    property alias textRole: entries.textRole
    property alias currentIndex: entries.currentIndex
    readonly property alias currentText: entries.currentText
    property string staticText: ""
    property var titleColorScheme: AppStyle.blueScheme
    property int dropDownAnchor: Item.Bottom
    property int delegateHorizontalAlignment: Text.AlignHCenter
    property int delegateVerticalAlignment: Text.AlignVCenter
    property bool delegateIsComponentLoader: false
    property bool selectable: true
    property bool showArrow: true
    property bool openUnderTitle: false
    readonly property alias count: entries.count
    readonly property alias dropDown: dropDown
    readonly property alias list: list
    readonly property alias hovered: titleArea.containsMouse
    readonly property alias titleItem: title
    readonly property alias arrow: arrow
    readonly property int spacing: 10

    signal activated(int index)

    implicitWidth: titleRow.implicitWidth
    implicitHeight: Math.max(titleRow.implicitHeight, 20)

    // Tab reaches the title; Space, Return, Enter and the down arrow open the list.
    activeFocusOnTab: true
    Keys.onPressed: {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                || event.key === Qt.Key_Down) {
            event.accepted = true
            if (!event.isAutoRepeat && !dropDown.showing)
                openList(true)
        }
    }

    state: !enabled ? "disabled" : hovered ? "hovered" : "static"
    states: [State { name: "disabled" }, State { name: "hovered" }, State { name: "static" }]

    function find(text) {
        return entries.find(text)
    }
    // Opened by the keyboard, the list starts with the keyboard on the current (or first) row; by
    // the mouse, on none until an arrow key is pressed.
    function openList(byKeyboard) {
        if (!enabled)
            return
        list.populated = true
        var caller = openUnderTitle ? title : arrow
        var dx = 0
        if (openUnderTitle)
            dropDown.triangleHOffset = Math.max(4, title.width / 2 - dropDown.frame.triangleWidth / 2)
        else if (dropDownAnchor === Item.BottomLeft)
            dx = -(spacing + 2)
        else if (dropDownAnchor === Item.BottomRight)
            dx = spacing + 2
        // Below the caller when the whole list fits there; else on the side with more room. A list
        // that fits in the window is shown whole, moved back into the window where that side is
        // short; only a longer one scrolls. The frame keeps the window's margin and stays clear
        // of the status bar.
        var window = combo.Window.window
        var inset = window && window.popupBottomInset !== undefined ? window.popupBottomInset : 0
        var bottom = window ? window.height - inset : 100000
        var top = caller.mapToItem(null, 0, 0).y
        var roomBelow = bottom - (top + caller.height) - dropDown.frame.triangleHeight - dropDown.windowMargin
        var roomAbove = top - dropDown.windowMargin
        var roomInWindow = bottom - 2 * dropDown.windowMargin
        dropDown.upward = list.fullHeight > roomBelow && roomAbove > roomBelow
        dropDown.bottomInset = inset
        list.maximumHeight = Math.max(list.rowHeight, list.fullHeight <= roomInWindow
                                                       ? roomInWindow : dropDown.upward ? roomAbove : roomBelow)
        dropDown.open(caller, dx, 0)
        list.scrollToIndex(currentIndex)
        if (byKeyboard)
            list.startKeysAt(selectable ? currentIndex : -1)
        else
            list.keyIndex = -1
        list.forceActiveFocus()
    }
    function toggleList() {
        if (dropDown.showing)
            dropDown.close()
        else
            openList()
    }

    ComboBoxInstantiator {
        id: entries
        componentEntries: combo.delegateIsComponentLoader
    }

    Row {
        id: titleRow
        spacing: combo.spacing
        anchors.verticalCenter: parent.verticalCenter
        Text {
            id: title
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: combo.staticText !== "" ? combo.staticText : combo.currentText
            color: combo.state === "disabled" ? AppStyle.grey30 : combo.titleColorScheme[combo.state]
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.regularFontSize
        }
        Image {
            id: arrow
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            visible: combo.showArrow && entries.count > 0
            source: AppStyle.downBlueIcon
            sourceSize: Qt.size(width, height)
        }
    }
    FocusRing {
        target: combo
        // Around the title and its arrow, however the combo box is sized.
        x: titleRow.x - distance
        y: titleRow.y - distance
        width: titleRow.width + 2 * distance
        height: titleRow.height + 2 * distance
    }
    MouseArea {
        id: titleArea
        anchors.fill: parent
        enabled: combo.enabled
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: combo.toggleList()
    }

    DropDown {
        id: dropDown
        anchor: combo.dropDownAnchor
        triangleHOffset: 14
        DropDownList {
            id: list
            entries: entries.objects
            currentIndex: combo.selectable ? combo.currentIndex : -1
            selectable: combo.selectable
            delegateHorizontalAlignment: combo.delegateHorizontalAlignment
            delegateVerticalAlignment: combo.delegateVerticalAlignment
            delegateIsComponentLoader: combo.delegateIsComponentLoader
            onRowClicked: {
                if (combo.selectable)
                    combo.currentIndex = index
                dropDown.close()
                combo.activated(index)
            }
            // A letter moves to the first row it begins; Escape's text is a control character,
            // not a letter.
            Keys.onPressed: {
                if (event.key === Qt.Key_Escape) {
                    dropDown.close()
                    event.accepted = true
                } else if (event.text.length === 1 && /[^\s\x00-\x1f\x7f]/.test(event.text)) {
                    scrollToLetter(event.text)
                    event.accepted = true
                }
            }
        }
    }
}

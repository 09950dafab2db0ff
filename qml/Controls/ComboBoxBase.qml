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

    state: !enabled ? "disabled" : hovered ? "hovered" : "static"
    states: [State { name: "disabled" }, State { name: "hovered" }, State { name: "static" }]

    function find(text) {
        return entries.find(text)
    }
    function openList() {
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
        // No taller than the room from its top to the window's bottom; a longer list scrolls.
        var window = combo.Window.window
        var bottom = caller.mapToItem(null, 0, caller.height).y
        list.maximumHeight = window ? Math.max(list.rowHeight, window.height - bottom - dropDown.frame.triangleHeight - 2)
                                    : 100000
        dropDown.open(caller, dx, 0)
        list.scrollToIndex(currentIndex)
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
            // A letter typed while the list is open moves to the first row it begins.
            Keys.onPressed: {
                if (event.text.length === 1 && /[^\s\x00-\x1f\x7f]/.test(event.text)) {
                    scrollToLetter(event.text)
                    event.accepted = true
                }
            }
        }
    }
}

import QtQuick 2.15
import "../Styles"

// A text that opens a menu of actions; rows have no current entry.
ComboBoxBase {
    id: menu

    signal clicked(int index)

    selectable: false
    showArrow: false
    openUnderTitle: true
    dropDownAnchor: Item.BottomRight
    onActivated: clicked(index)
}

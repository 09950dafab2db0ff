import QtQuick 2.15
import "../Styles"

DropDownMenuBase {
    id: menu
    property alias text: menu.staticText
}

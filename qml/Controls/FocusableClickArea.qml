import QtQuick 2.15
import "../Styles"

// A click area that the keyboard reaches as well: Tab stops on it, Space, Return and Enter press
// it as a click does, and its focus ring frames the item it fills.
MouseArea {
    id: area

    signal activated

    anchors.fill: parent
    cursorShape: Qt.PointingHandCursor
    activeFocusOnTab: true
    onClicked: activated()
    Keys.onPressed: {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            if (!event.isAutoRepeat)
                area.activated()
        }
    }

    FocusRing {
        target: area
    }
}

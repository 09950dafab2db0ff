import QtQuick 2.15

// The whole text of an eliding label while the pointer rests on it, for a caption that a longer
// language cuts short. It opens below the item it is declared in; `hovered` comes from the mouse
// area that already follows the pointer there. The tip is made the first time it is wanted and
// kept: the controls it is built from load only then, not with every caption.
Loader {
    id: toolTip

    property Text label: null
    property bool hovered: false
    readonly property bool wanted: hovered && label !== null && label.truncated
    // The tip itself once made, else null.
    readonly property var tip: item ? item.tip : null

    anchors.fill: parent
    active: false
    onWantedChanged: if (wanted) active = true
    source: "Internal/FullTextTip.qml"
    onLoaded: {
        item.label = Qt.binding(function () { return toolTip.label })
        item.hovered = Qt.binding(function () { return toolTip.hovered })
    }
}

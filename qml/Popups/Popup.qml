import QtQuick 2.15

// A body shown over a darkened window through the main window's popup loader.
Item {
    id: popup

    property Component popupBody
    property color substrateColor: "black"
    property real substrateOpacity: 0.6
    property real popupX: 0
    property real popupY: 0
    property bool showing: false
    // The loaded body while the popup shows.
    property Item bodyItem: null

    signal focusLost

    visible: false

    function showPopup() {
        popupLoader.sourceComponent = wrapper
        showing = true
    }
    function hidePopup() {
        showing = false
        bodyItem = null
        popupLoader.closePopup()
    }

    Component {
        id: wrapper
        Item {
            anchors.fill: parent
            Rectangle {
                anchors.fill: parent
                color: popup.substrateColor
                opacity: popup.substrateOpacity
            }
            MouseArea {
                anchors.fill: parent
                onClicked: popup.focusLost()
            }
            Loader {
                x: popup.popupX
                y: popup.popupY
                sourceComponent: popup.popupBody
                onLoaded: popup.bodyItem = item
            }
        }
    }
}

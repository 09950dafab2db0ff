import QtQuick 2.15

// Placeholder popup until the real one is built: it closes itself so the popup queue moves on.
Item {
    property string itemName: ""
    Component.onCompleted: Qt.callLater(function () { popupLoader.closePopup() })
}

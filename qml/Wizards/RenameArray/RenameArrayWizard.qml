import QtQuick 2.15
import ".."

// Asks for a new array name; `callback(name)` renames and answers false when the name is taken.
Wizard {
    id: wizard
    objectName: "renameArrayWizard"

    property string arrayName: qsTr("Array")
    property var callback

    // What OK does with `text`: "closed" or "duplicate".
    function confirm(text) {
        if (typeof callback !== "function") {
            console.warn("callback is not a function!")
            closeWizard()
            return "closed"
        }
        if (text !== arrayName && !callback(text)) {
            push(Qt.resolvedUrl("UnableToRenameArrayToExistsName.qml"))
            return "duplicate"
        }
        closeWizard()
        return "closed"
    }

    progress: 1
    initPage: Qt.resolvedUrl("RenameArrayPage.qml")
}

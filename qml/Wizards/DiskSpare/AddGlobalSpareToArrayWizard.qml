import QtQuick 2.15
import KelvorQml 2.10
import ".."

// Confirms that a global spare leaves the spares to join an array; `callback` does the joining.
Wizard {
    id: wizard
    objectName: "addGlobalSpareToArrayWizard"

    property int modelIndex: -1
    property var callback

    function add() {
        if (typeof callback === "function")
            callback()
        else
            console.warn("callback is not a function!")
        closeWizard()
    }

    title: qsTr("Add global spare to array")
    progress: 1
    initPage: Qt.resolvedUrl("AddGlobalSpareToArrayPage.qml")

    FollowCurrentItem {
        id: follower
        listModel: PDListModel
        modelIndex: wizard.modelIndex
        onLost: wizard.closeWizard()
    }
    Component.onCompleted: follower.start()
}

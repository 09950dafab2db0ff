import QtQuick 2.15
import KelvorQml 2.10
import ".."

// Tells the user that a newer version of an item (the program) is published.
Wizard {
    id: wizard

    property string itemName: ""

    title: qsTr("Update available")
    progress: 1
    useCustomCloseEventHandler: true
    // The close image closes; a click on the overlay does nothing.
    onCloseClicked: popupLoader.closePopup()
    initPage: Component {
        UpdateAvailablePage {
            itemName: wizard.itemName
        }
    }
}

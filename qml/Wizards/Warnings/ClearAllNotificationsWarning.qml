import QtQuick 2.15
import "../../Styles"
import ".."

Wizard {
    id: wizard
    objectName: "clearAllNotice"

    property var deleteCallback

    function deleteAll() {
        if (deleteCallback === undefined || deleteCallback === null)
            console.warn("delete callback is empty on null!")
        else if (typeof deleteCallback !== "function")
            console.warn("delete callback is not a function!")
        else
            deleteCallback()
        wizard.closeWizard()
    }

    title: qsTr("Delete notifications")
    progress: 1
    initPage: Component {
        NoticePage {
            text: qsTr("Delete all notifications?")
            leftButton.caption: qsTr("Cancel")
            rightButton.caption: qsTr("Delete")
            rightButton.colorScheme: AppStyle.redScheme
            onLeftButtonClicked: wizard.closeWizard()
            onRightButtonClicked: wizard.deleteAll()
        }
    }
}

import QtQuick 2.15
import "../../Styles"
import "../../Controls"
import ".."

// Offered while the device's alarm rings.
Wizard {
    id: wizard

    property var muteCallback: null
    property var cancelCallback: null

    title: qsTr("Audible alarm")
    progress: 1
    useCustomCloseEventHandler: true
    initPage: mutePage
    // The close image cancels; a click on the overlay does nothing.
    onCloseClicked: cancel()

    function call(callback, name) {
        if (callback === undefined || callback === null) {
            console.warn(name + " callback is empty on null!")
            return
        }
        if (typeof callback !== "function") {
            console.warn(name + " callback is not a function!")
            return
        }
        callback()
    }
    function mute() {
        call(muteCallback, "mute")
        popupLoader.closePopup()
    }
    function cancel() {
        call(cancelCallback, "cancel")
        popupLoader.closePopup()
    }

    Component {
        id: mutePage
        ButtonsWizardPage {
            bodyHeight: text.implicitHeight
            leftButton.caption: qsTr("Cancel")
            rightButton.caption: qsTr("Mute")
            onLeftButtonClicked: wizard.cancel()
            onRightButtonClicked: wizard.mute()
            Label {
                id: text
                width: parent.width
                text: qsTr("Do you want to mute the alarm?")
            }
        }
    }
}

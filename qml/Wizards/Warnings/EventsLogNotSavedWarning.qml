import QtQuick 2.15
import ".."

// The events log could not be written where the user chose to save it (a folder he may not write
// to, a full disk): the file dialog has closed, so without this he would take it as saved.
Wizard {
    id: wizard
    objectName: "eventsLogNotSavedNotice"
    title: qsTr("Warning")
    progress: 1
    icon.visible: true
    initPage: Component {
        NoticePage {
            text: qsTr("Unable to save the events log to the selected file.")
            rightButton.caption: qsTr("OK")
            onRightButtonClicked: wizard.closeWizard()
        }
    }
}

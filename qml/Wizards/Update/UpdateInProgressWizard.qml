import QtQuick 2.15
import KelvorQml 2.10
import ".."

// Shown instead of quitting while firmware is being flashed.
Wizard {
    title: qsTr("Update in progress")
    progress: 1
    useCustomCloseEventHandler: true
    onWizardClosing: popupLoader.closePopup()
    initPage: Component {
        UpdateInProgressPage {}
    }
}

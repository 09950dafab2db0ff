import QtQuick 2.15
import KelvorQml 2.10
import ".."

// Shown in the popup queue over whatever wizard is open, so it closes only itself.
Wizard {
    id: wizard
    objectName: "diskCheckRunningNotice"

    property string activityName: ""
    property var callback

    function closePopup() {
        if (typeof popupLoader !== "undefined" && popupLoader)
            popupLoader.closePopup()
    }
    function schedule() {
        if (typeof callback === "function")
            callback()
        else
            console.warn("callback is not a function!")
        closePopup()
    }

    title: activityName
    progress: 1
    useCustomCloseEventHandler: true
    onWizardClosing: closePopup()
    initPage: Component {
        NoticePage {
            //: The placeholder is the name of the operation
            text: qsTr("Unable to start %1 due to a Disk check in progress. ").arg(wizard.activityName) + "\n"
                  //: The placeholder is the name of the operation
                  + qsTr("You can schedule the %1 for another day or return here once the disk check is complete.")
                    .arg(wizard.activityName)
            leftButton.caption: qsTr("Later")
            rightButton.caption: qsTr("Schedule")
            onLeftButtonClicked: wizard.closePopup()
            onRightButtonClicked: wizard.schedule()
        }
    }
}

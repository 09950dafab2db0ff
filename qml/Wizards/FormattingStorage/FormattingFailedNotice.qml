import QtQuick 2.15
import KelvorQml 2.10
import ".."

// Shown when a new volume could not be formatted: the array exists, but the Mac shows no volume on
// it until the user formats it. Queued as a popup, so it closes only itself.
Wizard {
    id: wizard
    objectName: "formattingFailedNotice"

    function closePopup() {
        if (typeof popupLoader !== "undefined" && popupLoader)
            popupLoader.closePopup()
    }

    // The formatting popup's own title: this is what became of that formatting.
    title: qsTranslate("FormattingStoragePopup", "Formatting Kelvor storage")
    progress: 1
    icon.visible: true
    useCustomCloseEventHandler: true
    onWizardClosing: closePopup()

    DiskManagementLauncher { id: diskUtility }

    initPage: Component {
        NoticePage {
            objectName: "formattingFailedPage"
            //: The placeholder is the name of the system's disk utility
            text: qsTr("The new volume was not formatted. Use %1 to format it.").arg(diskUtility.externalDiskUtilityName)
            leftButton.caption: diskUtility.externalDiskUtilityName
            rightButton.caption: qsTranslate("UnableToPerformDiskCheckWarning", "OK")
            onLeftButtonClicked: {
                diskUtility.launchExternalDiskManagementTool()
                wizard.closePopup()
            }
            onRightButtonClicked: wizard.closePopup()
        }
    }
}

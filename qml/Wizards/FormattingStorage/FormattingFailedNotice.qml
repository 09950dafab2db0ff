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

    initPage: Component {
        NoticePage {
            objectName: "formattingFailedPage"
            // The summary's words for an array that the program does not format.
            text: qsTranslate("SummaryPhase", "Manual format required") + "\n"
                  + qsTranslate("SummaryPhase", "You must format the drives using your operating system's format utility.")
            rightButton.caption: qsTranslate("UnableToPerformDiskCheckWarning", "OK")
            onRightButtonClicked: wizard.closePopup()
        }
    }
}

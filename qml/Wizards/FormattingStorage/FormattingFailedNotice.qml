import QtQuick 2.15
import KelvorQml 2.10
import ".."

// Shown when a new volume could not be formatted: the array exists, but the Mac shows no volume on
// it until the user formats it. It says why, since some reasons keep the volume out of the
// computer's sight for a while. Queued as a popup, so it closes only itself.
Wizard {
    id: wizard
    objectName: "formattingFailedNotice"

    // Why the volume was not formatted: one of DiskFormatter's reasons.
    property int reason: DiskFormatter.NoReason

    function closePopup() {
        if (typeof popupLoader !== "undefined" && popupLoader)
            popupLoader.closePopup()
    }

    // One sentence on the reason; empty when none was given.
    function reasonText(reason) {
        switch (reason) {
        case DiskFormatter.DrivesNotKnown:
            return qsTr("The device did not say how its drives appear on this computer.")
        case DiskFormatter.NoDriveAwaited:
            return qsTr("The device did not say how many drives the new array has.")
        case DiskFormatter.DrivesDidNotCome:
            return qsTr("The new volume did not appear on this computer in time.")
        case DiskFormatter.DriveHoldsData:
            return qsTr("A drive that appeared for it already holds data, so nothing was erased.")
        case DiskFormatter.MoreDrivesThanAwaited:
            return qsTr("More drives of this enclosure model appeared meanwhile than the new array has, so its drives could not be told apart from the others.")
        case DiskFormatter.DiskUtilityFailed:
            return qsTr("The disk utility reported an error.")
        case DiskFormatter.FormatterNotStarted:
            return qsTr("The formatting could not be started.")
        case DiskFormatter.DrivesCameBeforeWaiting:
            return qsTr("It appeared on this computer before Tarnwell began to watch for it.")
        }
        return ""
    }
    function noticeText(reason, diskUtilityName) {
        var sentences = [qsTr("The new volume was not formatted.")]
        var because = reasonText(reason)
        if (because !== "")
            sentences.push(because)
        //: The placeholder is the name of the system's disk utility
        sentences.push(qsTr("Use %1 to format it.").arg(diskUtilityName))
        // A sentence that ends in an ideographic full stop takes no space after it.
        var text = sentences[0]
        for (var i = 1; i < sentences.length; ++i)
            text += (text.charAt(text.length - 1) === "\u3002" ? "" : " ") + sentences[i]
        return text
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
            text: wizard.noticeText(wizard.reason, diskUtility.externalDiskUtilityName)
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

import QtQuick 2.15
import KelvorQml 2.10
import "../../Styles"
import ".."

// Leads the user through installing the controller driver and follows what the driver loader
// reports: success, a kernel extension the user must allow, a driver extension waiting for the
// user's approval, a restart, or failure. It lives in the popup queue and stays until one of its
// final pages closes it.
Wizard {
    id: wizard
    objectName: "driverInstallationWizard"

    readonly property string pagesUrl: "qrc:///qml/Wizards/QuilletDriverInstallation/"
    // The last code a page other than the failure page was pushed for: the permission pages poll
    // the loader every few seconds, and a code that did not change pushes nothing.
    property int errorValue: 1

    // What a code of the loader shows on this platform.
    function pageFor(code) {
        if (code === 0)
            return "InstallationFinishedPage.qml"
        if (AppStyle.isMacOS && code === 27)
            return "AppPermissionPage.qml"
        if (AppStyle.isMacOS && code === 71)
            return "RestartPage.qml"
        if (AppStyle.isMacOS && code === -100)
            return "DEXTPermissionPage.qml"
        return "InstallationFailedPage.qml"
    }
    function showOutcome(code) {
        var page = pageFor(code)
        // A failure is shown for every outcome that reports one.
        if (page !== "InstallationFailedPage.qml") {
            if (errorValue === code)
                return
            errorValue = code
        }
        push(pagesUrl + page)
    }
    // The user stops waiting for a permission: the installation ends, cancelled, and the wizard is
    // offered again at the next start.
    function cancelInstallation() {
        requestClose()
    }
    // The final pages' buttons end the wizard.
    function requestClose() {
        if (mainApplicationWindow.sidebar) {
            mainApplicationWindow.sidebar.isDriverInstallerPopupActive = false
            mainApplicationWindow.sidebar.openPageOverview()
        }
        popupLoader.closePopup()
    }

    title: qsTr("Install Driver")
    progress: 1
    closeButtonVisible: false
    useCustomCloseEventHandler: true
    initPage: pagesUrl + "WelcomePage.qml"

    Connections {
        target: QuilletDriverLoader
        function onInitStarted() {
            wizard.push(wizard.pagesUrl + "InstallationInProgressPage.qml")
        }
        function onInitCompleted(result) {
            LogUI.info("Init complete " + QuilletDriverLoader.initErrorCode)
            wizard.showOutcome(QuilletDriverLoader.initErrorCode)
        }
    }
}

import QtQuick 2.15
import KelvorQml 2.10

// Waits for the driver installation wizard the main screen offers and, but for the welcome page,
// starts the installation as "Install" does; the loader's outcome brings the wizard to its page.
Item {
    property var window
    property string page: "welcome"
    property bool started: false

    Timer {
        interval: 100
        repeat: true
        running: !started
        onTriggered: {
            var wizard = window.popupLoader.item
            if (!wizard || wizard.objectName !== "driverInstallationWizard")
                return
            started = true
            if (page !== "welcome")
                QuilletDriverLoader.forceInit()
        }
    }
}

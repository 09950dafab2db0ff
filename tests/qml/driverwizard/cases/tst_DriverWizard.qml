import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10

// The driver installation wizard in the program's main window, over the real back end, on the demo
// machine whose DriverKit extension is missing. The main screen offers the wizard; "Install" makes
// the loader open the driver extension installer, whose request waits for the user's approval;
// the approval page polls until the extension is enabled. Below Darwin 23 the kernel extension's
// pipeline runs, with its permission, restart and failure pages.
TestCase {
    id: testCase
    name: "DriverWizard"
    when: windowShown

    readonly property string wizardUrl: "qrc:///qml/Wizards/QuilletDriverInstallation/QuilletDriverInstallationWizard.qml"
    // As the loader names it: the bundle's path ends with "/", so a doubled one comes before "Contents".
    readonly property string installer: "Tarnwell.app//Contents/Drivers/Kelvor Driver Installer.app"
    property var window: null

    function fileName(url) { return String(url).replace(/^.*\//, "") }
    function snapshot(name) {
        if (screenshotFolder === "")
            return
        var saved = false
        window.screenLoader.Window.contentItem.grabToImage(function (result) {
            saved = result.saveToFile(screenshotFolder + "/" + name)
        })
        tryVerify(function () { return saved }, 5000, "picture " + name)
    }
    function wizard() { return window.popupLoader.item }
    function page() { return wizard().currentPage }
    function pageName() { return page() ? page().objectName : "" }
    function settle() {
        tryVerify(function () { return !wizard().animationRunning })
    }
    function click(button) {
        settle()
        mouseClick(button)
    }
    function wizardShown() { return wizard() !== null && wizard().objectName === "driverInstallationWizard" }
    // The wizard of a new start. Popups the main window queued meanwhile (its delayed start-up
    // checks) are put aside.
    function openWizard() {
        verify(!wizardShown())
        window.popupLoader.queue = []
        window.popupLoader.closePopup()
        window.popupLoader.showPopup(wizardUrl)
        tryCompare(window.popupLoader, "status", Loader.Ready)
        compare(pageName(), "driverWelcomePage")
    }
    function waitForPage(name) {
        tryVerify(function () { return pageName() === name }, 10000, "page " + name)
    }
    // The tools the interface starts run on their own: their calls come a moment later.
    function waitForCalls(tool, count) {
        tryVerify(function () { return driverMachine.toolCalls(tool).length === count }, 5000, tool + " started")
    }
    function pollOnce() {
        page().pollTimer.triggered()
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: 1280, height: 800 })
        waitForRendering(window.contentItem)
        // The back end starts behind the window's first frame.
        tryVerify(function () { return window.screenLoader.item !== null }, 5000, "the back end starts")
        window.update()
        waitForRendering(window.contentItem)
        if (window.loginWizardRequired())
            skip("the main screen needs an administrator")
    }
    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    function test_1_offeredWhereTheDriverIsMissingAndApprovedInTheSettings() {
        compare(fileName(window.screenLoader.source), "ScreenIndex.qml")
        // Queued by the main screen behind the data-use popup, which goes first.
        tryVerify(wizardShown, 5000, "the main screen offers the wizard")
        compare(pageName(), "driverWelcomePage")
        compare(wizard().title, "Install Driver")
        verify(!wizard().closeImage.visible)
        verify(!page().leftButton.visible)
        compare(page().rightButton.caption, "Install")
        verify(window.sidebar.isDriverInstallerPopupActive)
        settle()
        snapshot("driver-welcome.png")

        // A click beside the wizard does not close it, nor does the device going away.
        mouseClick(window.contentItem, 5, 5)
        compare(wizard().objectName, "driverInstallationWizard")
        window.newEventFoundHandler({ evtClass: EnumTypes.EvtClass_INTERNAL_BRIDGE,
                                      code: EventTypes.INTERNAL_BRIDGE_ADAPTER_PLUG_OUT,
                                      adapterSN: AdapterListModel.currentItem.serial })
        compare(wizard().objectName, "driverInstallationWizard")

        click(page().rightButton)
        waitForPage("driverDEXTPermissionPage")
        compare(wizard().stack.depth, 3, "welcome, in progress, approval")
        compare(QuilletDriverLoader.initErrorCode, -100)
        compare(wizard().title, "App permission required")
        verify(wizard().infinityProgress)
        // The installer was opened once, from the program's bundle, and asked for approval.
        var opened = driverMachine.toolCalls("open")
        compare(opened.length, 1)
        verify(String(opened[0][0]).endsWith(installer), opened[0][0])
        verify(page().pollTimer.running, "polling from the page's start")
        compare(page().instructions.text, "Please go to Privacy and Security settings to allow Tarnwell to install "
                + "the driver. The installer cannot continue without permission.")
        settle()
        snapshot("driver-approval.png")

        // Each poll while the user has not approved changes nothing.
        pollOnce()
        pollOnce()
        compare(wizard().stack.depth, 3)
        click(page().rightButton)
        waitForCalls("open", 2)
        compare(driverMachine.toolCalls("open")[1], ["x-apple.systempreferences:com.apple.preference.security?General"])

        driverMachine.approve()
        var approval = page()
        pollOnce()
        compare(pageName(), "driverInstallationFinishedPage")
        compare(QuilletDriverLoader.initErrorCode, 0)
        // The approval page below keeps polling; success is shown once.
        approval.pollTimer.triggered()
        compare(wizard().stack.depth, 4)
        compare(wizard().title, "Installation successful")
        verify(!wizard().infinityProgress)
        settle()
        snapshot("driver-installed.png")

        click(page().rightButton)
        tryVerify(function () { return !wizardShown() })
        verify(!window.sidebar.isDriverInstallerPopupActive)
        compare(fileName(window.sidebar.pageLoader.source), "PageOverview.qml")
        verify(QuilletDriverLoader.isAlreadyInitialized())
    }

    function test_2_kernelExtensionTheUserMustAllowAndAStepThatFails() {
        driverMachine.setDarwinRelease("22.6.0")
        driverMachine.removeDriver(false, -1)
        openWizard()
        click(page().rightButton)
        waitForPage("driverAppPermissionPage")
        compare(QuilletDriverLoader.initErrorCode, 27)
        compare(wizard().title, "App permission required")
        verify(!page().pollTimer.running, "polling starts with Go")
        settle()
        snapshot("driver-kext-permission.png")
        var openedBefore = driverMachine.toolCalls("open").length

        click(page().rightButton)
        verify(page().pollTimer.running)
        waitForCalls("open", openedBefore + 1)
        compare(driverMachine.toolCalls("open")[openedBefore],
                ["x-apple.systempreferences:com.apple.preference.security?General"])
        // Blocked again on every poll: the page stays, once.
        pollOnce()
        pollOnce()
        compare(wizard().stack.depth, 3)

        // A step that fails shows the failure page, also for code 1 (the wizard's first
        // remembered code), and again on every poll that fails.
        driverMachine.setKextloadExit(1)
        var permission = page()
        permission.pollTimer.triggered()
        compare(QuilletDriverLoader.initErrorCode, 1)
        compare(pageName(), "driverInstallationFailedPage")
        compare(wizard().stack.depth, 4)
        permission.pollTimer.triggered()
        compare(wizard().stack.depth, 5, "each failing poll shows the failure page")
        compare(wizard().title, "Unable to install driver")
        fuzzyCompare(page().bodyWidth, window.width * 0.53, 1)
        settle()
        snapshot("driver-failed.png")
        click(page().rightButton)
        tryVerify(function () { return !wizardShown() })
    }

    function test_3_restartNeeded() {
        driverMachine.setDarwinRelease("22.6.0")
        driverMachine.removeDriver(true, 71)
        openWizard()
        click(page().rightButton)
        waitForPage("driverRestartPage")
        compare(wizard().title, "Restart Your Computer")
        compare(page().leftButton.caption, "Later")
        settle()
        snapshot("driver-restart.png")
        click(page().rightButton)
        waitForCalls("shutdown", 1)
        compare(driverMachine.toolCalls("shutdown")[0], ["-r", "now"])
        click(page().leftButton)
        tryVerify(function () { return !wizardShown() })
    }

    function test_4_approvalInTheNewerSettings() {
        driverMachine.setDarwinRelease("24.1.0")
        driverMachine.removeDriver(true, -1)
        openWizard()
        click(page().rightButton)
        waitForPage("driverDEXTPermissionPage")
        compare(page().instructions.text, "Go to 'System Settings>General>Login Items & Extensions>Driver Extensions'. "
                + "\nClick on the information icon ⓘ.\nFind the 'Kelvor Driver Installer' and enable it.")
        settle()
        snapshot("driver-approval-newer-settings.png")
        var before = driverMachine.toolCalls("open").length
        click(page().rightButton)
        waitForCalls("open", before + 1)
        compare(driverMachine.toolCalls("open")[before],
                ["x-apple.systempreferences:com.apple.LoginItems-Settings.extension?ExtensionItems"])
        driverMachine.approve()
        pollOnce()
        compare(pageName(), "driverInstallationFinishedPage")
        click(page().rightButton)
        tryVerify(function () { return !wizardShown() })
    }

    function test_5_successIsShownWhateverTheResultSays() {
        // The loader ended the last test with code 0; a completion that reports false still shows
        // success, once.
        compare(QuilletDriverLoader.initErrorCode, 0)
        openWizard()
        QuilletDriverLoader.initCompleted(false)
        compare(pageName(), "driverInstallationFinishedPage")
        QuilletDriverLoader.initCompleted(false)
        compare(wizard().stack.depth, 2)
        click(page().rightButton)
        tryVerify(function () { return !wizardShown() })
    }

    // The user stops waiting for a permission: Cancel on the driver extension's approval page, and
    // on the kernel extension's. The wizard closes, the installation ends there (no poll
    // runs on) and the main screen shows the overview, without the driver.
    function test_6_theWaitForAPermissionCanBeGivenUp() {
        driverMachine.setDarwinRelease("24.1.0")
        driverMachine.removeDriver(true, -1)
        openWizard()
        click(page().rightButton)
        waitForPage("driverDEXTPermissionPage")
        var approval = page()
        verify(approval.leftButton.visible)
        compare(approval.leftButton.caption, "Cancel")
        verify(approval.pollTimer.running)
        snapshot("driver-approval-cancel.png")
        click(approval.leftButton)
        tryVerify(function () { return !wizardShown() }, 5000, "Cancel closes the wizard")
        verify(!window.sidebar.isDriverInstallerPopupActive)
        compare(fileName(window.sidebar.pageLoader.source), "PageOverview.qml")
        verify(!QuilletDriverLoader.isAlreadyInitialized())
        compare(QuilletDriverLoader.initErrorCode, -100, "the approval was never given")

        driverMachine.setDarwinRelease("22.6.0")
        driverMachine.removeDriver(false, -1)
        openWizard()
        click(page().rightButton)
        waitForPage("driverAppPermissionPage")
        click(page().rightButton)
        var permission = page()
        verify(permission.pollTimer.running, "Go starts the polling")
        click(permission.leftButton)
        tryVerify(function () { return !wizardShown() }, 5000, "Cancel closes the wizard")
        verify(!window.sidebar.isDriverInstallerPopupActive)
        compare(QuilletDriverLoader.initErrorCode, 27, "the kernel extension was never allowed")
    }
}

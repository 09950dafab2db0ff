import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10

// The program's main window over the demo machine, for a user whose stored e-mail notification flag
// is still on: 4 s after the main screen the popup says the feature is gone, and its check box clears
// the flag for good. The settings wizard, which no screen opens, is shown in the same window: it keeps
// its choices in the settings group "email" but never the SMTP password.
TestCase {
    id: testCase
    name: "MailOverDemo"
    when: windowShown

    property var window: null
    property double fakeNow: 1000
    readonly property string wizardUrl: "qrc:/qml/Wizards/EmailSettings/EmailSettingsWizard.qml"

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
    function openWindow() {
        if (window)
            return
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: 1280, height: 800 })
        waitForRendering(window.contentItem)
        // The back end starts behind the window's first frame.
        tryVerify(function () { return window.screenLoader.item !== null }, 5000, "the back end starts")
        window.update()
        waitForRendering(window.contentItem)
        compare(fileName(window.screenLoader.source), "ScreenIndex.qml")
        // The start-up delay runs on the test's time from here on.
        startupDelayClock().now = function () { return testCase.fakeNow }
        startupDelayClock().startedAt = fakeNow
    }
    // The main screen is loaded again and the start-up delay runs out.
    function startMainScreenAgain() {
        window.changeScreen(window.screenIndexUrl)
        startupDelayClock().startedAt = fakeNow
        fakeNow += window.postponePopupsTime
        startupDelayClock().tick()
    }
    // The start-up delay's start and clock, which the test sets and ticks by hand.
    function startupDelayClock() {
        return findChild(window.mailServerCheckDelay, "delayClock")
    }
    function popupName() { return window.popupLoader.item ? fileName(window.popupLoader.source) : "" }
    function wizardPage() {
        var wizard = window.wizardLoader.item
        tryVerify(function () { return wizard.currentPage !== null && !wizard.animationRunning })
        return wizard.currentPage
    }

    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    function test_1_unreachableServerPopup() {
        openWindow()
        verify(!mailProbe.isStored("email/password"), "a password stored by an earlier version is gone at start")
        verify(App.notificationSender.enabled, "the stored flag is read")
        verify(window.mailServerIsEnabled)

        fakeNow += window.postponePopupsTime - 1
        startupDelayClock().tick()
        verify(!window.popupLoader.isInQueue(window.mailServerUnreachableUrl))
        compare(popupName() === "MailServerUnreachable.qml", false, "not before 4 s")
        fakeNow += 1
        startupDelayClock().tick()
        // Start-up popups that are not built yet close themselves; ours stays.
        tryVerify(function () { return popupName() === "MailServerUnreachable.qml" }, 5000)
        var popup = window.popupLoader.item
        tryVerify(function () { return popup.currentPage !== null && !popup.animationRunning })
        var page = popup.currentPage
        compare(popup.title, "Email notifications")
        compare(findChild(page, "noticeText").text, "The email notification feature has been removed. "
                + "Please excuse the inconvenience but our records indicate that Tarnwell users did not enable "
                + "email notifications.")
        compare(page.leftButton.text, "Do not show again")
        compare(page.rightButton.caption, "OK")
        waitForRendering(window.contentItem)
        snapshot("mail-server-unreachable.png")

        // A click on the overlay does not close it.
        mouseClick(window.popupLoader.item, 5, 5)
        compare(popupName(), "MailServerUnreachable.qml")

        mouseClick(page.leftButton)
        verify(!App.notificationSender.enabled, "ticked: the flag is cleared at once")
        compare(mailProbe.stored("email/enabled"), "false")
        mouseClick(page.leftButton)
        verify(App.notificationSender.enabled, "unticked: set again")
        compare(mailProbe.stored("email/enabled"), "true")
        mouseClick(page.leftButton)
        verify(!App.notificationSender.enabled)
        mouseClick(page.rightButton)
        compare(popupName(), "", "OK closes it")

        startMainScreenAgain()
        wait(0)
        verify(!window.popupLoader.isInQueue(window.mailServerUnreachableUrl))
        compare(popupName() === "MailServerUnreachable.qml", false, "not shown again once cleared")

        // With the flag on again, the close image closes it.
        App.notificationSender.enabled = true
        startMainScreenAgain()
        tryVerify(function () { return popupName() === "MailServerUnreachable.qml" }, 5000)
        mouseClick(window.popupLoader.item.closeImage)
        compare(popupName(), "")
        App.notificationSender.enabled = false
    }

    function test_2_settingsWizardKeepsEverythingButThePassword() {
        openWindow()
        App.notificationSender.enabled = false
        mailProbe.forget("email")
        window.showWizard(wizardUrl)
        var page = wizardPage()
        compare(window.wizardLoader.item.title, "Email Settings")
        verify(page.notificationsSwitch.checked, "no stored keys: the switch is on although sending is off")
        compare(page.serverType.currentIndex, 0)
        compare(page.serverType.currentText, "Kelvor")
        verify(!page.infoBox.checked)
        verify(page.warningBox.checked && page.errorBox.checked)
        compare(page.portForm.value, "465")
        verify(page.sslBox.checked)
        compare(page.bodyHeight, 140)
        verify(!page.serverForm.visible, "the custom server's fields show only for a custom server")

        page.emailForm.textInput.redHighlight = true
        page.serverType.currentIndex = 1
        compare(page.serverType.currentText, "Custom")
        verify(!page.emailForm.textInput.redHighlight, "changing the server type resets the inputs")
        compare(page.bodyHeight, 360)
        tryCompare(window.wizardLoader.item, "animationRunning", false)
        verify(page.serverForm.visible && page.passwordForm.visible)
        compare(page.passwordForm.echoMode, TextInput.Password)

        page.emailForm.value = "ops@example.org"
        page.serverForm.value = "smtp.example.org"
        page.portForm.value = ""
        mouseClick(page.sslBox)
        verify(!page.sslBox.checked)
        page.userForm.value = "ops"
        page.passwordForm.value = "s3cret-pass"
        mouseClick(page.infoBox)
        waitForRendering(window.contentItem)
        snapshot("email-settings-wizard.png")

        mouseClick(page.rightButton)
        tryCompare(window.wizardLoader, "item", null)
        compare(mailProbe.stored("email/smtpServer"), "smtp.example.org")
        compare(Number(mailProbe.stored("email/smtpPort")), 25, "no port and no SSL: 25")
        compare(mailProbe.stored("email/smtpUseSSL"), "false")
        compare(mailProbe.stored("email/useDefault"), "false")
        compare(mailProbe.stored("email/contentInfo"), "true")
        compare(mailProbe.stored("email/email"), "ops@example.org")
        compare(mailProbe.stored("email/userName"), "ops")
        verify(!mailProbe.isStored("email/password"))
        verify(mailProbe.settingsText().indexOf("s3cret-pass") < 0, "the password never reaches the file")
        compare(App.notificationSender.password, "s3cret-pass", "held in memory for this run")

        // The sender takes up the stored switch once the delay that Save scheduled has run, not at
        // once. The program's polls of the demo machine move the same clock meanwhile, so the
        // length of the delay is held by the sender's own test, on a clock nothing else moves.
        verify(!App.notificationSender.enabled)
        compare(mailProbe.pendingReloads(App.notificationSender), 1, "Save schedules one reload")
        mailProbe.reloadsAfter(App.notificationSender, 750)
        compare(mailProbe.pendingReloads(App.notificationSender), 0)
        verify(App.notificationSender.enabled)

        // Reopened: the stored choices come back; an empty port with SSL gives 465.
        window.showWizard(wizardUrl)
        page = wizardPage()
        compare(page.serverType.currentIndex, 1)
        compare(page.portForm.value, "25")
        compare(page.passwordForm.value, "s3cret-pass")
        page.portForm.value = ""
        mouseClick(page.sslBox)
        mouseClick(page.notificationsSwitch)
        verify(!page.notificationsSwitch.checked)
        mouseClick(page.rightButton)
        tryCompare(window.wizardLoader, "item", null)
        compare(Number(mailProbe.stored("email/smtpPort")), 465, "no port with SSL: 465")
        compare(mailProbe.stored("email/smtpUseSSL"), "true")
        compare(mailProbe.stored("email/enabled"), "false")
        compare(mailProbe.pendingReloads(App.notificationSender), 1)
        mailProbe.reloadsAfter(App.notificationSender, 750)
        compare(mailProbe.pendingReloads(App.notificationSender), 0)
        verify(!App.notificationSender.enabled)

        // Opened and cancelled: nothing is stored, not even the defaults.
        mailProbe.forget("email")
        window.showWizard(wizardUrl)
        page = wizardPage()
        page.serverForm.value = "other.example.org"
        mouseClick(page.leftButton)
        tryCompare(window.wizardLoader, "item", null)
        wait(0)
        compare(mailProbe.settingsText().indexOf("[email]"), -1, mailProbe.settingsText())
        compare(mailProbe.pendingReloads(App.notificationSender), 0, "Cancel schedules no reload")
    }
}

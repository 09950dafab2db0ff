import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10
import FrameStack 1.0

// The program over the demo machine. An administrator gets the main screen at once; a user without
// administrator rights (signInExpected) gets the sign-in screen first and the main screen after an
// administrator's sign-in. The main screen lists the enclosure's arrays and disks and opens their
// pages, and rebuilding it (a device switch, a language change) keeps it.
TestCase {
    id: testCase
    name: "FrameOverDemoMachine"
    when: windowShown

    property var window: null

    function fileName(url) { return String(url).replace(/^.*\//, "") }
    function screenName() { return window.screenLoader.item ? fileName(window.screenLoader.source) : "" }
    function snapshot(name) {
        if (screenshotFolder === "")
            return
        // One name per run: the administrator's and the plain user's pictures lie side by side.
        name = (signInExpected ? "user-" : "administrator-") + name
        // A dialog hides its body while it resizes.
        var wizard = window.wizardLoader.item
        if (wizard)
            tryVerify(function () { return !wizard.animationRunning })
        var saved = false
        // The window's root: the screen with any wizard, popup or menu above it.
        window.screenLoader.Window.contentItem.grabToImage(function (result) {
            saved = result.saveToFile(screenshotFolder + "/" + name)
        })
        tryVerify(function () { return saved }, 5000, "picture " + name)
    }
    // One attempt through the dialog: PAM answers before the click returns.
    function signIn(user, password) {
        var wizard = window.wizardLoader.item
        tryVerify(function () { return !wizard.animationRunning })
        var page = wizard.currentPage
        page.userInput.text = user
        page.passwordInput.text = password
        mouseClick(page.rightButton)
        return page
    }

    // The notices of the first start come a few seconds after the main screen, over whatever the
    // user does then (a slow build reaches its clicks later): they are answered at once.
    function answerStartNotices() {
        window.mailServerCheckDelay.running = false
        findChild(window.mailServerCheckDelay, "delayClock").startedAt = 0
        window.delayedStartupCheck()
        while (window.popupLoader.item)
            window.popupLoader.closePopup()
    }

    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    function signInFirst() {
        compare(screenName(), "ScreenLogin.qml", "a user without administrator rights signs in first")
        verify(window.loginWizardRequired())
        tryVerify(function () { return AdapterListModel.count > 0 }, 5000, "the demo enclosure is found")
        snapshot("sign-in-screen.png")

        mouseClick(window.screenLoader.item.signInButton)
        compare(fileName(window.wizardLoader.source), "LoginWizard.qml")
        var page = signIn("bob", "bob-secret")
        verify(page.userInput.redHighlight, "an ordinary user's own password does not sign in")
        verify(page.passwordInput.redHighlight)
        compare(screenName(), "ScreenLogin.qml")
        snapshot("sign-in-refused.png")
        // Refused attempts in a row: each is PAM's answer of that moment, the right password at once.
        page = signIn("alice", "wrong")
        verify(page.userInput.redHighlight)
        page = signIn("nobody-at-all", "wrong")
        verify(page.userInput.redHighlight)
        page = signIn("alice", "still wrong")
        verify(page.userInput.redHighlight)
        compare(screenName(), "ScreenLogin.qml")
        // Cancel closes the dialog; opened again, Tab goes from the user name to the password and
        // Return signs in.
        mouseClick(window.wizardLoader.item.currentPage.leftButton)
        tryVerify(function () { return window.wizardLoader.item === null }, 5000, "Cancel closes the sign-in")
        compare(screenName(), "ScreenLogin.qml")
        mouseClick(window.screenLoader.item.signInButton)
        var wizard = window.wizardLoader.item
        tryVerify(function () { return !wizard.animationRunning })
        page = wizard.currentPage
        window.requestActivate()
        tryVerify(function () { return window.active }, 5000, "the window takes the keyboard")
        page.userInput.forceActiveFocus()
        page.userInput.text = "alice"
        verify(Keyboard.click(window, Qt.Key_Tab))
        verify(page.passwordInput.activeFocus, "Tab goes on to the password")
        page.passwordInput.text = "alice-secret"
        verify(Keyboard.click(window, Qt.Key_Return))
        tryVerify(function () { return screenName() === "ScreenIndex.qml" }, 10000, "signed in")
    }

    function test_workOnTheMainScreen() {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: 1200, height: 800 })
        waitForRendering(window.contentItem)
        // The back end starts behind the window's first frame.
        tryVerify(function () { return window.screenLoader.item !== null }, 5000, "the back end starts")
        window.update()
        waitForRendering(window.contentItem)
        if (signInExpected) {
            signInFirst()
        } else {
            compare(screenName(), "ScreenIndex.qml", "an administrator starts on the main screen")
            verify(!window.loginWizardRequired())
        }

        var sidebar = window.sidebar
        tryVerify(function () { return PackageVDListModel.count > 0 }, 5000, "the enclosure's arrays are read")
        answerStartNotices()
        compare(fileName(sidebar.pageLoader.source), "PageOverview.qml")
        // Clicks go where the new screen's entries are laid out.
        waitForRendering(window.contentItem)
        mouseClick(findChild(findChild(sidebar, "arraysGroup"), "header"))
        verify(findChild(sidebar, "arraysGroup").expanded)
        waitForRendering(window.contentItem)
        var firstArray = findChild(findChild(sidebar, "arraysGroup"), "content").children[0]
        compare(firstArray.caption, PackageVDListModel.get(0).name)
        mouseClick(findChild(firstArray, "header"))
        compare(fileName(sidebar.pageLoader.source), "PageArray.qml")
        compare(sidebar.pageLoader.item.modelIndex, 0)
        // The array's own disks under it, and a disk's page.
        mouseClick(firstArray.arrow)
        verify(firstArray.expanded)
        waitForRendering(window.contentItem)
        var disks = []
        for (var i = 0; i < firstArray.content.children.length; ++i) {
            if (firstArray.content.children[i].caption !== undefined)
                disks.push(firstArray.content.children[i])
        }
        verify(disks.length > 0, "the array lists its disks")
        verify(/^Disk \d+( \(spare\))?$/.test(disks[0].caption), disks[0].caption)
        // The disks are clicked where they come to rest once the list has opened and is laid out
        // below its array (a slow build draws later than it clicks).
        tryCompare(firstArray.content, "opacity", 1)
        var firstHeader = findChild(firstArray, "header")
        var headerBottom = firstHeader.mapToItem(null, 0, firstHeader.height).y
        tryVerify(function () { return disks[0].mapToItem(null, 0, 0).y >= headerBottom - 1 }, 5000,
                  "the disks are laid out below their array")
        waitForRendering(window.contentItem)
        mouseClick(disks[0])
        compare(fileName(sidebar.pageLoader.source), "PageDisk.qml")
        tryCompare(firstArray.content, "opacity", 1)
        tryCompare(findChild(findChild(sidebar, "managementGroup"), "content"), "opacity", 1)
        snapshot("main-screen-disk.png")
        mouseClick(findChild(firstArray, "header"))
        compare(fileName(sidebar.pageLoader.source), "PageArray.qml")

        // A device switch rebuilds the main screen; so does a language change.
        var screen = window.screenLoader.item
        screen.hamburgerButton.selectDevice(0)
        verify(window.screenLoader.item !== screen)
        compare(screenName(), "ScreenIndex.qml")
        LanguageListModel.currentIndex = (LanguageListModel.currentIndex + 1) % LanguageListModel.count
        window.resetScreenIndex()
        compare(screenName(), "ScreenIndex.qml", "signed in once, the user stays on the main screen")
        tryCompare(findChild(findChild(window.sidebar, "managementGroup"), "content"), "opacity", 1)
        snapshot("main-screen.png")

        answerStartNotices()
        var menu = window.screenLoader.item.hamburgerButton
        menu.toggleMenu()
        tryCompare(findChild(menu, "deviceMenu"), "heightFactor", 1)
        compare(findChild(menu, "deviceMenu").contentHeight > 0, true)
        var deviceRow = findChild(menu, "deviceMenu").frame.contentHolder.children[0].children[0]
        compare(deviceRow.text, AdapterListModel.currentItem.subDeviceCurrentName)
        verify(deviceRow.selected)
        if (deviceRow.subMenuArrowVisible) {
            mouseMove(deviceRow, 20, 10)
            tryVerify(function () { return findChild(menu, "featureMenu").showing })
            tryCompare(findChild(menu, "featureMenu"), "heightFactor", 1)
        }
        snapshot("device-menu.png")
        menu.toggleMenu()
        verify(!findChild(menu, "featureMenu").showing)
    }
}

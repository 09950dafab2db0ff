import QtQuick 2.15
import QtTest 1.2
import Qt.labs.settings 1.1
import KelvorQml 2.10
import FrameFakes 1.0

// A user who is not an administrator: the sign-in screen, the sign-in wizard, and staying signed in
// while the main screen is rebuilt.
MainWindowTestCase {
    id: testCase
    name: "SignIn"

    // The stored user name as a fresh reader of the settings file sees it.
    function storedUserName() {
        var reader = Qt.createQmlObject("import Qt.labs.settings 1.1; Settings { category: 'login' }", testCase)
        var name = reader.value("username", "")
        reader.destroy()
        return name
    }
    function storeUserName(name) {
        var writer = Qt.createQmlObject("import Qt.labs.settings 1.1; Settings { category: 'login' }", testCase)
        writer.setValue("username", name)
        writer.sync()
        writer.destroy()
    }

    function setUp() {
        FakeAuthState.isCurrentUserAnAdmin = false
        storeUserName("")
    }
    function activate() {
        window.requestActivate()
        tryVerify(function () { return window.active })
    }
    function loginPage() {
        return window.wizardLoader.item.currentPage
    }
    function openLoginWizard() {
        openWindow()
        compare(screenName(), "ScreenLogin.qml")
        activate()
        tryVerify(function () { return screen().signInButton.activeFocus })
        keyClick(Qt.Key_Return)
        compare(wizardName(), "LoginWizard.qml")
        tryVerify(function () { return !window.wizardLoader.item.animationRunning })
        return loginPage()
    }

    function test_signInScreenComesFirstAndReturnOpensTheWizard() {
        var page = openLoginWizard()
        compare(window.wizardLoader.item.title, "Log into Tarnwell")
        tryVerify(function () { return page.userInput.activeFocus })
    }

    function test_failedSignInsMarkBothFieldsUntilTheNextEdit() {
        var page = openLoginWizard()
        page.userInput.text = "admin"
        page.passwordInput.text = "wrong"
        for (var attempt = 0; attempt < 2; ++attempt) {
            mouseClick(page.rightButton)
            verify(page.userInput.redHighlight)
            verify(page.passwordInput.redHighlight)
            compare(wizardName(), "LoginWizard.qml")
        }
        compare(FakeAuthState.attempts, ["admin", "admin"], "each click is one check, answered at once")
        page.passwordInput.text = "wrong2"
        verify(!page.userInput.redHighlight)
        verify(!page.passwordInput.redHighlight)
        // An account that signs in but is not an administrator fails the same way.
        FakeAuthState.adminUser = "root"
        page.signIn()
        verify(page.userInput.redHighlight)
        FakeAuthState.adminUser = "admin"
        compare(screenName(), "ScreenLogin.qml")
    }

    function test_signedInUserStaysOnTheMainScreen() {
        var page = openLoginWizard()
        page.userInput.text = "admin"
        page.passwordInput.text = "secret"
        keyClick(Qt.Key_Return)
        tryVerify(function () { return screenName() === "ScreenIndex.qml" })
        compare(FakeAuthState.attempts, ["admin"])
        compare(wizardName(), "")
        compare(storedUserName(), "admin")
        // A device switch or a language change rebuilds the main screen: it stays the main screen.
        window.resetScreenIndex()
        compare(screenName(), "ScreenIndex.qml")
        verify(!window.loginWizardRequired())
    }

    function test_storedUserNameIsOffered() {
        storeUserName("operator")
        var page = openLoginWizard()
        compare(page.userInput.text, "operator")
        page.leftButtonClicked()
        compare(wizardName(), "")
        compare(screenName(), "ScreenLogin.qml")
    }

    function test_devicePicture_data() {
        var E = EnumTypes
        return [
            { tag: "Octvane", code: E.SubDevice_Kelvor_Octvane, picture: "device_Octvane_TBT2.jpg" },
            { tag: "Pentvane", code: E.SubDevice_Kelvor_Pentvane, picture: "device_Pentvane_TBT2_3Qtr.jpg" },
            { tag: "Hexvane", code: E.SubDevice_Kelvor_Hexvane, picture: "device_Kelvor_Hexvane.jpg" },
            { tag: "Dodvane", code: E.SubDevice_Kelvor_Dodvane, picture: "device_Kelvor_Dodvane.jpg" },
            { tag: "Alder", code: E.SubDevice_Kelvor_Alder, picture: "device_Kelvor_Alder.jpg" },
            { tag: "Birch", code: E.SubDevice_Kelvor_Birch, picture: "device_Kelvor_Bivane_RAID.png" },
            { tag: "Cedar", code: E.SubDevice_Kelvor_Cedar, picture: "device_Kelvor_Bivane_RAID.png" },
            { tag: "CedarDCv2", code: E.SubDevice_Kelvor_CedarDCv2, picture: "device_Kelvor_Bivane_RAID.png" },
            { tag: "CedarDCv2 1101", code: E.SubDevice_Kelvor_CedarDCv2PID0x1101, picture: "device_Kelvor_Bivane_RAID.png" },
            { tag: "Hazel", code: E.SubDevice_Kelvor_Hazel, picture: "device_Kelvor_Hazel.png" },
            { tag: "Juniper", code: E.SubDevice_Kelvor_Juniper, picture: "device_Kelvor_Juniper.png" }
        ]
    }
    function test_devicePicture(data) {
        AdapterListModel.setAdapters([{ serial: "D1", subDevice: data.code }])
        openWindow()
        compare(fileName(screen().picture.source), data.picture)
        verify(screen().picture.visible)
        compare(screen().welcomeText.horizontalAlignment, Text.AlignLeft)
    }

    function test_pictureOfAnUnknownModelStaysAsItWas() {
        openWindow()
        verify(!screen().picture.visible, "no device, no picture")
        compare(screen().welcomeText.horizontalAlignment, Text.AlignHCenter)
        AdapterListModel.currentItem = AdapterListModel.makeItem({ serial: "D1", subDevice: EnumTypes.SubDevice_Kelvor_Hexvane })
        compare(fileName(screen().picture.source), "device_Kelvor_Hexvane.jpg")
        AdapterListModel.currentItem = AdapterListModel.makeItem({ serial: "D2", subDevice: 262 })
        compare(fileName(screen().picture.source), "device_Kelvor_Hexvane.jpg")
        verify(screen().picture.visible)
    }
}

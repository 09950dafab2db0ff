import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import Telemetry 2.10

// The application settings page: a picked language rebuilds the screen, the usage switch shows
// what the telemetry manager keeps, and the licence popup.
Item {
    id: root
    width: 1000
    height: 800

    property int resets: 0
    property int reopens: 0
    function resetScreenIndex() { ++resets }
    QtObject {
        id: sidebar
        function openPageApplicationSettings() { ++root.reopens }
    }

    Loader { id: pageLoader; anchors.fill: parent }
    Loader {
        id: popupLoader
        anchors.fill: parent
        property int closes: 0
        function showPopup(url, props) { setSource(url, props || {}) }
        function closePopup() { ++closes; source = "" }
    }

    TestCase {
        name: "PageApplicationSettings"
        when: windowShown

        property var page: null

        function init() {
            root.resets = 0
            root.reopens = 0
            popupLoader.closes = 0
            Manager.refuse = false
            Manager.telemetryEnabled = true
            pageLoader.source = "qrc:///qml/PageApplicationSettings.qml"
            page = pageLoader.item
            verify(page !== null)
        }
        function cleanup() {
            popupLoader.source = ""
            pageLoader.source = ""
        }

        function test_pickingALanguageRebuildsTheScreenEvenWhenItIsCurrent() {
            verify(page.languageBox.count > 0)
            var current = page.languageProxy.currentIndex
            page.languageBox.activated(current)
            compare(root.resets, 1)
            compare(root.reopens, 1)
            compare(page.languageProxy.currentIndex, current)
            compare(page.languageBox.currentIndex, current)
        }

        function test_usageSwitchShowsWhatTheManagerKeeps_data() {
            return [
                { tag: "accepted", refuse: false, expected: false },
                { tag: "refused", refuse: true, expected: true }
            ]
        }
        function test_usageSwitchShowsWhatTheManagerKeeps(data) {
            Manager.refuse = data.refuse
            var toggle = page.telemetrySwitch
            verify(toggle.checked)
            toggle.checked = false
            toggle.userCheckedChanged()
            compare(Manager.telemetryEnabled, data.expected)
            compare(toggle.checked, data.expected)
            // Still bound: a later change of the manager shows.
            Manager.refuse = false
            Manager.telemetryEnabled = !data.expected
            compare(toggle.checked, !data.expected)
        }

        function test_versionAndLicencePopup() {
            compare(findChild(page, "version").text, App.version)
            var link = findChild(page, "licenseDetailsLink")
            compare(link.font.pixelSize, 16, "a link in the links' own size, not the note's beside it")
            mouseClick(link)
            var popup = popupLoader.item
            verify(popup !== null)
            compare(popup.title, "Licence details")
            var body = findChild(popup, "licenseText")
            verify(body.text.length > 0)
            compare(popup.currentPage.leftButton.caption, "Software Legal Notices")
            // A click outside keeps it; the close image and "OK" close it.
            popup.handleClose(false)
            compare(popupLoader.closes, 0)
            popup.handleClose(true)
            compare(popupLoader.closes, 1)
            mouseClick(findChild(page, "licenseDetailsLink"))
            mouseClick(popupLoader.item.currentPage.rightButton)
            compare(popupLoader.closes, 2)
        }
    }
}

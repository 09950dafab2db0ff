import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import FrameFakes 1.0

// The new-device question, the alarm offer and the two one-time notices, shown through the main
// window's popup queue.
MainWindowTestCase {
    id: testCase
    name: "Notices"

    function test_newDeviceIsNamedByAliasElseDescription_data() {
        return [
            { tag: "alias", alias: "Studio <b>", description: "Kelvor Pentvane", name: "Studio <b>" },
            { tag: "no alias", alias: "", description: "Kelvor Pentvane", name: "Kelvor Pentvane" }
        ]
    }
    function test_newDeviceIsNamedByAliasElseDescription(data) {
        openWindow()
        AdapterListModel.newAdapterConnected("N1", data.description, data.alias)
        var question = findChild(window.popupLoader.item, "question")
        compare(question.text, "Do you want to go to " + data.name + "?")
        compare(question.textFormat, Text.PlainText, "device text is never markup")
    }

    function test_newDeviceAnswers_data() {
        return [
            { tag: "OK selects the device", serial: "N1", ok: true, calls: ["extendItem N1"], reset: true },
            { tag: "OK without a serial", serial: "", ok: true, calls: [], reset: false },
            { tag: "Cancel", serial: "N1", ok: false, calls: [], reset: false }
        ]
    }
    function test_newDeviceAnswers(data) {
        openWindow()
        window.popupLoader.showPopup(window.newDeviceDetectedUrl, { newDeviceSerial: data.serial })
        window.popupLoader.showPopup(stubUrl("PageArray.qml"))
        var before = screen()
        if (data.ok)
            window.popupLoader.item.accept()
        else
            window.popupLoader.item.cancel()
        compare(AdapterListModel.calls, data.calls)
        compare(screen() !== before, data.reset)
        if (!data.reset)
            compare(popupName(), "PageArray.qml", "the queue moves on")
    }

    function test_alarmOfferCallbacks() {
        openWindow()
        var log = []
        window.popupLoader.showPopup("qrc:///qml/Wizards/AlarmMute/AlarmMute.qml", {
                                         muteCallback: function () { log.push("mute") },
                                         cancelCallback: function () { log.push("cancel") } })
        window.popupLoader.item.closeImage.parent.children[0] // header exists
        mouseClick(window.popupLoader.item.closeImage)
        compare(log, ["cancel"])
        compare(popupName(), "")

        window.popupLoader.showPopup("qrc:///qml/Wizards/AlarmMute/AlarmMute.qml", { muteCallback: "not a function" })
        mouseClick(window.popupLoader.item, 2, 2)
        compare(popupName(), "AlarmMute.qml", "the overlay does nothing")
        // A mute callback that is not a function is reported, and the notice still closes.
        qmlWarnings.ignore("mute callback is not a function!")
        window.popupLoader.item.currentPage.rightButtonClicked()
        compare(popupName(), "")
        window.popupLoader.showPopup("qrc:///qml/Wizards/AlarmMute/AlarmMute.qml")
        // So is a missing cancel callback.
        qmlWarnings.ignore("cancel callback is empty on null!")
        window.popupLoader.item.currentPage.leftButtonClicked()
        compare(popupName(), "")
    }

    function test_schedulingNoticeShowsOnce() {
        uiSettings.showDisableSchedulingPopup = true
        openWindow()
        window.popupLoader.showPopup(window.disableShedulingUrl)
        var notice = window.popupLoader.item
        verify(!notice.closeImage.visible)
        verify(!notice.currentPage.leftButton.visible)
        mouseClick(notice, 2, 2)
        compare(popupName(), "DisableSchedulingNotification.qml", "the overlay leaves it open")
        notice.currentPage.rightButtonClicked()
        compare(popupName(), "")
        verify(!uiSettings.showDisableSchedulingPopup)
    }

    function test_permissionNoticeBox() {
        uiSettings.showRequestPermissionPopup = true
        openWindow()
        window.popupLoader.showPopup(window.needPermissionsUrl)
        var page = window.popupLoader.item.currentPage
        mouseClick(page.leftButton, 5, page.leftButton.height / 2)
        verify(!uiSettings.showRequestPermissionPopup)
        mouseClick(page.leftButton, 5, page.leftButton.height / 2)
        verify(uiSettings.showRequestPermissionPopup)
        mouseClick(window.popupLoader.item, 2, 2)
        compare(popupName(), "NeedPermissions.qml", "the overlay does nothing")
        mouseClick(window.popupLoader.item.closeImage)
        compare(popupName(), "")
        verify(uiSettings.showRequestPermissionPopup, "closed without the box, it comes back next time")
    }
}

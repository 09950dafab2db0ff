import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10

// The program's main window over the demo machine with its HID enclosure selected: the sidebar
// and the overview show the enclosure's one array, the array's page its two disks. Changing the
// layout asks the enclosure, which waits for its RAID button: the confirmation wizard opens by
// itself, follows the press, and the array reads the new layout. No one else is at the demo
// machine's enclosures: only the test presses the button, however far the clock runs while it waits.
TestCase {
    id: testCase
    name: "HidOverDemoMachine"
    when: windowShown

    property var window: null
    readonly property string serial: "KLVHID004711"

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
    function adapterIndex(wanted) {
        for (var i = 0; i < AdapterListModel.count; ++i) {
            if (AdapterListModel.get(i).serial === wanted)
                return i
        }
        return -1
    }
    function sidebar() { return window.sidebar }
    function page() { return sidebar().pageLoader.item }
    function wizardPage(objectName) {
        var wizard = window.wizardLoader.item
        tryVerify(function () { return wizard.currentPage !== null && !wizard.animationRunning })
        compare(wizard.currentPage.objectName, objectName)
        return wizard.currentPage
    }
    function wizardName() { return window.wizardLoader.item ? fileName(window.wizardLoader.source) : "" }
    // The adapter reads the enclosure's news once a second; the poller asks for events every few
    // seconds. The test lets the second pass and asks at once.
    function fetchEvents() {
        hid.letTimePass(1000)
        NotificationReceiver.fetchAllEvents()
    }

    function cleanupTestCase() {
        DiskFormatter.cancelAll()
        if (window)
            window.destroy()
    }

    function test_1_theEnclosureWithItsArrayAndDisks() {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: 1280, height: 800 })
        waitForRendering(window.contentItem)
        // The back end starts behind the window's first frame.
        tryVerify(function () { return window.screenLoader.item !== null }, 5000, "the back end starts")
        window.update()
        waitForRendering(window.contentItem)
        compare(fileName(window.screenLoader.source), "ScreenIndex.qml")
        // The demo machine's other devices are listed beside it; this test needs only its own.
        tryVerify(function () { return adapterIndex(serial) >= 0 }, 5000, "the HID enclosure is listed")
        var index = adapterIndex(serial)

        window.screenLoader.item.hamburgerButton.selectDevice(index)
        tryVerify(function () { return AdapterListModel.currentItem && AdapterListModel.currentItem.serial === serial })
        var adapter = AdapterListModel.currentItem
        compare(adapter.subDevice, EnumTypes.SubDevice_Kelvor_CedarDCv2)
        compare(adapter.alias, "Field Archive")
        tryCompare(PackageVDListModel, "count", 1, 5000, "its one array")
        tryCompare(PDListModel, "count", 2, 5000, "its two disks")
        PackageVDListModel.extendItem(0)
        compare(PackageVDListModel.currentItem.raid, EnumTypes.RAID_1)

        waitForRendering(window.contentItem)
        verify(findChild(sidebar(), "bivaneArrayButton").visible)
        compare(findChild(sidebar(), "bivaneArrayButton").caption, PackageVDListModel.get(0).name)
        tryCompare(page(), "objectName", "pageOverview")
        var row = findChild(page(), "arrayRow0")
        verify(row)
        compare(findChild(row, "statusText").text, "OK")
        compare(findChild(page(), "createArrayButton").caption, "Modify")
        tryCompare(findChild(findChild(sidebar(), "managementGroup"), "content"), "opacity", 1)
        snapshot("hid-overview.png")

        // The array's page: its two disks.
        mouseDoubleClick(findChild(row, "nameLink"))
        tryCompare(page(), "objectName", "pageArray")
        var disks = page().tabs.getTab(0).item
        tryCompare(disks.diskRows, "count", 2)
        compare(findChild(disks, "diskCountText").text, "2 disks")
        waitForRendering(window.contentItem)
        snapshot("hid-array-disks.png")
        sidebar().openPageOverview()
        tryCompare(page(), "objectName", "pageOverview")
    }

    function test_2_aRAIDChangeFollowsTheRAIDButton() {
        compare(AdapterListModel.currentItem.serial, serial)
        mouseClick(findChild(page(), "createArrayButton"))
        compare(wizardName(), "ModifyArrayWizardBivane.qml")
        var choose = wizardPage("chooseRAIDPhaseBivane")
        tryVerify(function () {
            var last = findChild(choose.selector, "raidButton2")
            return last !== null && last.y > 0
        })
        mouseClick(findChild(choose.selector, "raidButton0"))
        mouseClick(choose.rightButton)
        var naming = wizardPage("chooseNamePhaseBivane")
        mouseClick(naming.rightButton)
        var confirmation = wizardPage("confirmationPhaseBivane")
        snapshot("hid-modify-confirmation.png")
        mouseClick(confirmation.rightButton)

        // The enclosure waits for its button; its request opens the confirmation wizard.
        tryVerify(function () { return hid.acknowledgeStage(serial) === 1 }, 5000, "the enclosure asks")
        tryVerify(function () { fetchEvents(); return wizardName() === "ModifyRAIDRequest.qml" }, 10000,
                  "the request opens the confirmation wizard")
        var wizard = window.wizardLoader.item
        compare(wizard.modifyState, "confirmationWaiting")
        compare(wizard.acknowledgedRAID, EnumTypes.RAID_0)
        compare(wizard.previousRAID, EnumTypes.RAID_1)
        compare(wizard.adapterSerial, serial)
        wizardPage("modifyRAIDRequestPage")
        waitForRendering(window.contentItem)
        snapshot("hid-push-to-confirm.png")

        verify(hid.pressRaidButton(serial))
        compare(hid.raidMode(serial), 0)
        tryVerify(function () { fetchEvents(); return wizardName() !== "ModifyRAIDRequest.qml" }, 10000,
                  "the wizard follows the acknowledgement")
        compare(hid.acknowledgeStage(serial), 0)
        tryVerify(function () {
            fetchEvents()
            return PackageVDListModel.count === 1 && PackageVDListModel.extendItem(0)
                   && PackageVDListModel.currentItem.raid === EnumTypes.RAID_0
        }, 10000, "the array reads its new layout")
        DiskFormatter.cancelAll()
        waitForRendering(window.contentItem)
        snapshot("hid-raid0.png")
    }
}

import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10
import LedTest 1.0

// The program's main window over the demo machine with its Rowan LED controller: the controller
// is listed beside the enclosure under its model's name, set up with its six groups, can be made
// the current device, and an LED request sent as the program sends its commands reaches it.
TestCase {
    id: testCase
    name: "LedOverDemo"
    when: windowShown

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
    function ledRow() {
        for (var i = 0; i < AdapterListModel.count; ++i) {
            if (AdapterListModel.get(i).serial === ledProbe.controllerSerial())
                return i
        }
        return -1
    }
    function hamburger() { return window.screenLoader.item.hamburgerButton }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: 1280, height: 800 })
        waitForRendering(window.contentItem)
        // The back end starts behind the window's first frame.
        tryVerify(function () { return window.screenLoader.item !== null }, 5000, "the back end starts")
        window.update()
        waitForRendering(window.contentItem)
        compare(fileName(window.screenLoader.source), "ScreenIndex.qml")
        // The demo machine's other devices are listed beside it; this test needs only the controller.
        tryVerify(function () { return ledRow() >= 0 }, 5000, "the LED controller is listed")
    }
    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    function test_1_theControllerIsListedUnderItsModelsName() {
        compare(ledProbe.controllerSerial(), "RWN24B000042")
        verify(ledRow() > 0, "listed after the enclosure")
        var led = AdapterListModel.get(ledRow())
        compare(led.subDeviceDescription, "Rowan HDD LED device")
        // The program laid out the model's six groups in an amber pulse when it found the controller.
        compare(ledProbe.groups(), "0:0,1 1:2,3 2:4,5 3:6,7 4:8,9 5:10,11")
        compare(ledProbe.rgb(5), "03 03 0f 0f 0f 0f ff 50 00 ff ff ff 00")
        compare(ledProbe.brightness(5), 255)

        var menu = hamburger()
        menu.toggleMenu()
        tryCompare(findChild(menu, "deviceMenu"), "heightFactor", 1)
        var rows = findChild(menu, "deviceMenu").frame.contentHolder.children[0].children
        var texts = []
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].text !== undefined)
                texts.push(rows[i].text)
        }
        verify(texts.indexOf("Rowan HDD LED device") >= 0, texts.join(" | "))
        snapshot("led-device-menu.png")
        menu.toggleMenu()
    }

    function test_2_theControllerBecomesTheCurrentDevice() {
        hamburger().selectDevice(ledRow())
        tryCompare(window.screenLoader, "status", Loader.Ready)
        compare(fileName(window.screenLoader.source), "ScreenIndex.qml")
        compare(AdapterListModel.currentItem.serial, "RWN24B000042")
        compare(hamburger().adapterItem.subDeviceCurrentName, "Rowan HDD LED device")
        compare(PackageVDListModel.count, 0, "a controller has no arrays")
        compare(PDListModel.count, 0, "nor disks")
        tryCompare(findChild(findChild(window.sidebar, "managementGroup"), "content"), "opacity", 1)
        waitForRendering(window.contentItem)
        snapshot("led-current-device.png")
    }

    LedRequest {
        id: groupColour
        text: "<LEDGroupRGBConfiguration><ID>4</ID><SequenceType>1</SequenceType><GlobalBrightness>128"
              + "</GlobalBrightness><ColorQuantity>1</ColorQuantity><HighDelayValue>0</HighDelayValue>"
              + "<LowDelayValue>0</LowDelayValue><RampUpValue>0</RampUpValue><RampDownValue>0</RampDownValue>"
              + "<ColorTable><RGBI><ID>1</ID><R>0</R><G>128</G><B>255</B><Intensity>200</Intensity>"
              + "<White>0</White></RGBI></ColorTable></LEDGroupRGBConfiguration>"
    }
    LedRequest {
        id: outOfRange
        text: "<LEDGroupRGBConfiguration><ID>1</ID><SequenceType>1</SequenceType><GlobalBrightness>1"
              + "</GlobalBrightness><ColorQuantity>1</ColorQuantity><HighDelayValue>0</HighDelayValue>"
              + "<LowDelayValue>0</LowDelayValue><RampUpValue>0</RampUpValue><RampDownValue>0</RampDownValue>"
              + "<ColorTable><RGBI><ID>1</ID><R>1</R><G>1</G><B>1</B><Intensity>1</Intensity></RGBI>"
              + "</ColorTable></LEDGroupRGBConfiguration>"
    }

    function test_3_anLEDChangeReachesTheController() {
        compare(AdapterListModel.currentItem.serial, "RWN24B000042")
        // ID 4: past the two system LEDs, the second group (MCU group 1).
        compare(App.execCommand(groupColour), EnumTypes.Error_NoError)
        compare(groupColour.answer, EnumTypes.Error_NoError)
        compare(ledProbe.rgb(1), "01 03 00 80 ff 00 c8")
        compare(ledProbe.brightness(1), 128)
        compare(ledProbe.rgb(2), "03 03 0f 0f 0f 0f ff 50 00 ff ff ff 00", "the other groups keep theirs")
        // ID 1 is a system LED, which takes no colours.
        compare(App.execCommand(outOfRange), EnumTypes.Error_DataOutOfRange)

        // The device switch back to the enclosure leaves the controller as it is.
        hamburger().selectDevice(0)
        tryCompare(window.screenLoader, "status", Loader.Ready)
        compare(AdapterListModel.currentItem.serial, "HXV24A000173")
        compare(ledProbe.rgb(1), "01 03 00 80 ff 00 c8")
    }
}

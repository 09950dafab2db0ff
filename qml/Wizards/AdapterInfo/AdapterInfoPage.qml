import QtQuick 2.15
import KelvorQml 2.10
import "../../Styles"
import ".."

// One row per value the device reports: texts that are not empty, numbers above 0. The vendor
// version is a number the enclosures send as text (the HID enclosures always send "0", which
// reports none): as a number, it shows only above 0, and then as the text it came as.
ButtonsWizardPage {
    id: page
    objectName: "adapterInfoPage"

    readonly property var adapter: AdapterListModel.currentItem
    readonly property var rows: rowsOf(adapter)

    // PCI identifiers read as they are written everywhere else: four hexadecimal digits.
    function hexId(value) {
        if (typeof value !== "number" || value <= 0)
            return value
        return "0x" + ("0000" + value.toString(16).toUpperCase()).slice(-4)
    }
    function rowsOf(item) {
        if (!item)
            return []
        var fields = [
            [qsTr("Firmware version"), item.firmware], [qsTr("Bootloader version"), item.bootLoader],
            [qsTr("Driver version"), item.driver], [qsTr("Vendor version"), item.revision, true],
            [qsTr("Vendor ID"), hexId(item.vendor)], [qsTr("Subvendor ID"), hexId(item.subVendor)],
            [qsTr("Device ID"), hexId(item.device)], [qsTr("Subdevice ID"), hexId(item.subDevice)],
            [qsTr("Port count"), item.portCount], [qsTr("Supported RAID"), item.supportRAIDModeString],
            [qsTr("Supported stripe size"), item.supportStripeSizeString], [qsTr("Max disks / Device"), item.maxPD],
            [qsTr("Serial Number"), item.serial]
        ]
        return fields.filter(function (f) { return present(f[1], f[2] === true) })
            .map(function (f) { return { label: f[0], value: String(f[1]) } })
    }
    // A number is present above 0; so is a text of digits that stands for a number.
    function present(value, numberAsText) {
        if (typeof value === "number")
            return value > 0
        if (value === undefined || value === null || String(value) === "")
            return false
        if (numberAsText && /^[0-9]+$/.test(String(value)))
            return Number(value) > 0
        return true
    }

    bodyHeight: grid.implicitHeight
    leftButton.visible: false
    rightButton.caption: qsTr("Close")
    onRightButtonClicked: wizard.closeWizard()

    Grid {
        id: grid
        columns: 2
        columnSpacing: 10
        Repeater {
            model: page.rows.length * 2
            Text {
                readonly property var row: page.rows[Math.floor(index / 2)]
                readonly property bool isLabel: index % 2 === 0
                width: isLabel ? Math.max(140, implicitWidth) : Math.min(implicitWidth, page.bodyWidth - 150)
                height: Math.max(30, implicitHeight)
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: isLabel ? row.label : row.value
                color: AppStyle.grey13
                font.family: isLabel ? AppFonts.latoBold : AppFonts.latoRegular
                font.bold: isLabel
                font.pixelSize: AppStyle.regularFontSize
            }
        }
    }
}

import QtQuick 2.15
import KelvorQml 2.10
import "../../Styles"
import ".."

// One row per value the device reports: texts that are not empty, numbers above 0.
ButtonsWizardPage {
    id: page
    objectName: "adapterInfoPage"

    readonly property var adapter: AdapterListModel.currentItem
    readonly property var rows: rowsOf(adapter)

    function rowsOf(item) {
        if (!item)
            return []
        var fields = [
            [qsTr("Firmware version"), item.firmware], [qsTr("Bootloader version"), item.bootLoader],
            [qsTr("Driver version"), item.driver], [qsTr("Vendor version"), item.revision],
            [qsTr("Vendor ID"), item.vendor], [qsTr("Subvendor ID"), item.subVendor],
            [qsTr("Device ID"), item.device], [qsTr("Subdevice ID"), item.subDevice],
            [qsTr("Port count"), item.portCount], [qsTr("Supported RAID"), item.supportRAIDModeString],
            [qsTr("Supported stripe size"), item.supportStripeSizeString], [qsTr("Max disks / Device"), item.maxPD],
            [qsTr("Serial Number"), item.serial]
        ]
        return fields.filter(function (f) { return present(f[1]) })
            .map(function (f) { return { label: f[0], value: String(f[1]) } })
    }
    function present(value) {
        if (typeof value === "number")
            return value > 0
        return value !== undefined && value !== null && String(value) !== ""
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

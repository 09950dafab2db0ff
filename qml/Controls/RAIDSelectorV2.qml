import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import QtQuick.Layouts 1.15
import KelvorQml 2.10
import "../Styles"

// The RAID choice as a three-column grid: button, explanation, capacity. A JBOD entry shows one
// bar per disk. The model is a list of objects (modelData) or a list model.
Item {
    id: selector

    property var model
    property int currentIndex: -1
    property bool usePDSizes: true
    property var allocationSchemeLayout: ({ fillWidth: true, alignment: Qt.AlignHCenter | Qt.AlignTop,
                                            minimumWidth: 0, preferredWidth: 0 })

    signal itemSelected(int index)


    function entryOf(modelObject, data) {
        return data !== undefined && data !== null && typeof data === "object" ? data : modelObject
    }
    function entryEnabled(entry) {
        return entry.enabled === undefined || entry.enabled === null || entry.enabled === true
    }
    function isJBOD(entry) {
        return entry.type === EnumTypes.RAID_JBOD
    }
    function listOf(value) {
        if (value === undefined || value === null)
            return []
        var out = []
        for (var i = 0; i < value.length; ++i)
            out.push(value[i])
        return out
    }

    onCurrentIndexChanged: {
        var b = buttons.itemAt(currentIndex)
        if (b) {
            b.checked = true
            return
        }
        for (var i = 0; i < buttons.count; ++i)
            buttons.itemAt(i).checked = false
        group.current = null
    }

    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight

    QC1.ExclusiveGroup { id: group }

    GridLayout {
        id: grid
        anchors.fill: parent
        columns: 3
        columnSpacing: 20
        rowSpacing: 10

        Repeater {
            id: buttons
            model: selector.model
            RadioButton {
                readonly property var entry: selector.entryOf(model, typeof modelData !== "undefined" ? modelData : null)
                objectName: "raidButton" + index
                Layout.row: index
                Layout.column: 0
                Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                exclusiveGroup: group
                text: entry.label !== undefined ? entry.label : ""
                enabled: selector.entryEnabled(entry)
                opacity: enabled ? 1 : 0.4
                onCheckedChanged: {
                    if (!checked)
                        return
                    if (selector.currentIndex !== index)
                        selector.currentIndex = index
                    selector.itemSelected(index)
                }
                Component.onCompleted: if (index === selector.currentIndex) checked = true
            }
        }
        Repeater {
            model: selector.model
            Label {
                readonly property var entry: selector.entryOf(model, typeof modelData !== "undefined" ? modelData : null)
                Layout.row: index
                Layout.column: 1
                Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                text: entry.description !== undefined ? entry.description : ""
                textFormat: Text.PlainText
                wrapMode: Text.NoWrap
                font.family: AppFonts.latoLight
                font.pixelSize: AppStyle.smallFontSize
                opacity: selector.entryEnabled(entry) ? 1 : 0.4
            }
        }
        Repeater {
            model: selector.model
            Column {
                id: cell
                objectName: "levelCell" + index
                readonly property var entry: selector.entryOf(model, typeof modelData !== "undefined" ? modelData : null)
                readonly property bool entryEnabled: selector.entryEnabled(entry)
                readonly property bool jbod: selector.isJBOD(entry)
                readonly property var disks: selector.listOf(entry.diskList)
                readonly property var capacities: selector.listOf(entry.capacityList)
                readonly property alias diskLines: diskLines
                Layout.row: index
                Layout.column: 2
                Layout.fillWidth: selector.allocationSchemeLayout.fillWidth
                Layout.alignment: selector.allocationSchemeLayout.alignment
                Layout.minimumWidth: selector.allocationSchemeLayout.minimumWidth
                Layout.preferredWidth: selector.allocationSchemeLayout.preferredWidth > 0
                                       ? selector.allocationSchemeLayout.preferredWidth : implicitWidth
                spacing: 6
                opacity: entryEnabled ? 1 : 0.5

                RAIDAllocationScheme {
                    objectName: "levelBar"
                    visible: !cell.jbod
                    width: cell.width
                    vdDistributionAvailable: cell.entry.availableSize !== undefined ? cell.entry.availableSize : 0
                    vdDistributionBackup: (cell.entry.mirrorSize ? cell.entry.mirrorSize : 0)
                                          + (cell.entry.paritySize ? cell.entry.paritySize : 0)
                    raid: cell.entry.type !== undefined ? cell.entry.type : EnumTypes.RAID_Undefined
                    showPDSizes: selector.usePDSizes && cell.entryEnabled
                }
                Repeater {
                    id: diskLines
                    model: cell.jbod ? cell.disks : []
                    Row {
                        spacing: 10
                        readonly property alias caption: diskCaption.text
                        readonly property alias bar: diskBar
                        Label {
                            id: diskCaption
                            //: placeholder is the disk ID
                            text: qsTr("Disk %1").arg(modelData)
                            textFormat: Text.PlainText
                            wrapMode: Text.NoWrap
                            font.pixelSize: AppStyle.smallFontSize
                        }
                        RAIDAllocationScheme {
                            id: diskBar
                            width: Math.max(0, cell.width - diskCaption.width - 10)
                            vdDistributionAvailable: index < cell.capacities.length ? cell.capacities[index] : 0
                            raid: EnumTypes.RAID_JBOD
                            showPDSizes: selector.usePDSizes && cell.entryEnabled
                        }
                    }
                }
            }
        }
    }
}

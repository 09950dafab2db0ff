import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import QtQuick.Layouts 1.15
import KelvorQml 2.10
import "../Styles"

// A radio list of RAID levels: each row has its label, its explanation and a capacity bar. The
// list model's rows carry label, type, description, the three sizes and optionally enabled.
Item {
    id: selector

    property var model
    readonly property alias current: group.current
    property int currentIndex: -1
    property string currentText: ""
    property real currentAvailableSize: 0
    property real currentMirrorSize: 0
    property real currentParitySize: 0
    property bool usePDSizes: true
    property bool useRAIDAllocationScheme: true

    signal itemSelected(int index)

    function rowEnabled(row) {
        return row.enabled === undefined || row.enabled === null || row.enabled === true
    }
    // Copies the checked row's texts and sizes before announcing it, so a listener of itemSelected
    // reads the new values.
    function takeRow(index, row) {
        if (currentIndex !== index)
            currentIndex = index
        currentText = row.label !== undefined && row.label !== null ? row.label : ""
        currentAvailableSize = row.availableSize ? row.availableSize : 0
        currentMirrorSize = row.mirrorSize ? row.mirrorSize : 0
        currentParitySize = row.paritySize ? row.paritySize : 0
        itemSelected(index)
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
                objectName: "raidButton" + index
                Layout.row: index
                Layout.column: 0
                Layout.minimumWidth: Math.ceil(implicitWidth)
                exclusiveGroup: group
                text: model.label !== undefined ? model.label : ""
                enabled: selector.rowEnabled(model)
                opacity: enabled ? 1 : 0.4
                onCheckedChanged: if (checked) selector.takeRow(index, model)
                Component.onCompleted: if (index === selector.currentIndex) checked = true
            }
        }
        Repeater {
            model: selector.model
            Label {
                Layout.row: index
                Layout.column: 1
                text: model.description !== undefined ? model.description : ""
                textFormat: Text.PlainText
                wrapMode: Text.NoWrap
                font.family: AppFonts.latoLight
                font.pixelSize: AppStyle.smallFontSize
                opacity: selector.rowEnabled(model) ? 1 : 0.4
            }
        }
        Repeater {
            model: selector.model
            RAIDAllocationScheme {
                objectName: "levelBar" + index
                Layout.row: index
                Layout.column: 2
                Layout.fillWidth: true
                visible: selector.useRAIDAllocationScheme
                readonly property bool rowEnabled: selector.rowEnabled(model)
                vdDistributionAvailable: model.availableSize !== undefined ? model.availableSize : 0
                vdDistributionBackup: (model.mirrorSize ? model.mirrorSize : 0) + (model.paritySize ? model.paritySize : 0)
                raid: model.type !== undefined ? model.type : EnumTypes.RAID_Undefined
                showPDSizes: selector.usePDSizes && rowEnabled
                opacity: rowEnabled ? 1 : 0.5
            }
        }
    }
}

import QtQuick 2.15
import QtQuick.Layouts 1.15
import KelvorQml 2.10
import "../"
import "../../Controls"
import "../../Styles"

ButtonsWizardPage {
    id: page
    objectName: "chooseRAIDPhaseBivane"

    readonly property var proxy: wizard.modifyArrayWizardProxyModel
    readonly property alias selector: selector
    readonly property alias currentBar: currentBar
    readonly property int barWidth: Math.max(202, legend.implicitWidth, currentBar.implicitWidth)

    bodyHeight: grid.implicitHeight
    bodyWidth: 640
    leftButton.caption: qsTr("Cancel")
    rightButton.caption: qsTr("Next")
    rightButton.enabled: selector.currentIndex >= 0

    onActivatingPage: {
        wizard.title = qsTr("Modify")
        wizard.progress = 1 / 2
        wizard.icon.visible = false
    }
    onLeftButtonClicked: wizard.closeWizard()
    onRightButtonClicked: wizard.push(Qt.resolvedUrl("ChooseNamePhaseBivane.qml"))

    // These enclosures ask for a press of their button to confirm, and the confirmation popup
    // follows the device's events: fetch them every second, once per run.
    function needsFastEventFetching(subDevice) {
        return subDevice === EnumTypes.SubDevice_Kelvor_CedarDCv2
               || subDevice === EnumTypes.SubDevice_Kelvor_CedarDCv2PID0x1101
    }
    Component.onCompleted: {
        var adapter = AdapterListModel.currentItem
        if (!adapter || !needsFastEventFetching(adapter.subDevice))
            return
        if (typeof isFetchEventIntervalSet === "undefined" || isFetchEventIntervalSet)
            return
        var interval = 1000
        LogUI.info("Modify RAID: set fetch event interval to " + interval + " ms")
        NotificationReceiver.setFetchEventIntervalSignal(interval)
        isFetchEventIntervalSet = true
    }

    Connections {
        target: page.proxy
        function onSupportRAIDModeChanged() {
            selector.currentIndex = -1
        }
    }

    GridLayout {
        id: grid
        width: parent.width
        columns: 3
        columnSpacing: 20
        rowSpacing: 15

        Label {
            Layout.row: 0
            Layout.column: 0
            textFormat: Text.PlainText
            font.family: AppFonts.latoBold
            text: qsTr("Current configuration:")
        }
        Label {
            Layout.row: 0
            Layout.column: 1
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: page.proxy.currentRaidDescription
        }
        RAIDAllocationScheme {
            id: currentBar
            Layout.row: 0
            Layout.column: 2
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            Layout.minimumWidth: 202
            Layout.preferredWidth: page.barWidth
            vdDistributionAvailable: page.proxy.currentVDDistributionAvailable
            vdDistributionBackup: page.proxy.currentVDDistributionBackup
            raid: page.proxy.currentRAID
            showPDSizes: page.proxy.pdSizeAvailable
        }
        Rectangle {
            Layout.row: 1
            Layout.column: 0
            Layout.columnSpan: 3
            Layout.fillWidth: true
            height: 1
            color: AppStyle.grey90
        }
        Label {
            Layout.row: 2
            Layout.column: 0
            Layout.columnSpan: 3
            textFormat: Text.PlainText
            font.family: AppFonts.latoBold
            text: qsTr("Modify RAID")
        }
        RAIDSelectorV2 {
            id: selector
            Layout.row: 3
            Layout.column: 0
            Layout.columnSpan: 3
            Layout.fillWidth: true
            model: page.proxy.supportRAIDMode
            currentIndex: -1
            usePDSizes: page.proxy.pdSizeAvailable
            allocationSchemeLayout: ({ fillWidth: false, alignment: Qt.AlignRight | Qt.AlignTop,
                                       minimumWidth: 202, preferredWidth: page.barWidth })
            onItemSelected: page.proxy.select(index)
        }
        RAIDLegendArea {
            id: legend
            Layout.row: 4
            Layout.column: 2
            Layout.alignment: Qt.AlignRight
            ellipticStyle: true
            state: "mirrorOnly"
        }
    }
}

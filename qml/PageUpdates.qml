import QtQuick 2.15
import QtQuick.Layouts 1.15
import KelvorQml 2.10
import "Styles"
import "Controls"

// The installed versions of the program, the RAID firmware and the system firmware, whether each
// is up to date, and the ways to check again and to update.
ScrollablePage {
    id: page
    objectName: "pageUpdates"

    property int modelIndex: -1
    readonly property var adapter: AdapterListModel.currentItem
    readonly property bool adapterConnected: AdapterListModel.count > 0 && adapter !== null
    readonly property bool raidFirmwareUpdateSupported: adapter ? adapter.supportRAIDFirmwareUpdate : false
    // Devices that report no system firmware version (over Thunderbolt, for one) show no cell for it.
    readonly property bool systemFirmwareUpdateSupported: adapter ? adapter.supportNXPFirmwareUpdate
                                                                    && ActualVersionHelper.currentSystemFirmwareVersion !== ""
                                                                  : false
    readonly property string updateTarnwellUrl: "qrc:///qml/Wizards/Update/UpdateTarnwellWizard.qml"
    readonly property string updateRAIDFirmwareUrl: "qrc:///qml/Wizards/Update/UpdateRAIDFirmwareWizard.qml"
    readonly property string updateSystemFirmwareUrl: "qrc:///qml/Wizards/Update/UpdateSystemFirmwareWizard.qml"
    readonly property string manualUpdateUrl: "qrc:///qml/Wizards/Update/UpdateRAIDFirmwareManualWizard.qml"

    readonly property alias checkButton: checkButton
    readonly property alias manualLink: manualLink
    readonly property alias proxySwitch: proxySwitch
    readonly property alias tarnwellCell: tarnwellCell
    readonly property alias raidFirmwareCell: raidFirmwareCell
    readonly property alias systemFirmwareCell: systemFirmwareCell

    bodyWidth: Math.max(header.implicitWidth + 40, grid.implicitWidth + 40, 600)
    // Two cells and the line between them share the room the window leaves the page.
    readonly property real cellMaximumWidth: Math.max(200, Math.floor((width - 40 - 2 * 25 - 1) / 2) - 2)
    bodyHeight: header.implicitHeight + controls.implicitHeight + grid.implicitHeight + 100

    // The state of one cell, in order of precedence.
    function cellState(helper, upToDate) {
        if (!helper)
            return "unknown"
        if (helper.checkingNow)
            return "checking"
        if (helper.errorWhileChecking)
            return "serverIsUnreachable"
        return upToDate ? "upToDate" : "updateAvailable"
    }
    function setSystemProxy(enabled) {
        settingsManager.systemProxyEnabled = enabled
        proxySwitch.checked = Qt.binding(function () { return settingsManager.systemProxyEnabled })
    }

    SettingsManager {
        id: settingsManager
    }

    PageHeaderItem {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        text: qsTr("Updates")
        leftButton.visible: false
        rightButton.visible: false
    }

    Column {
        id: controls
        anchors.top: header.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.leftMargin: 20
        spacing: 20

        Row {
            spacing: 20
            PushButton {
                id: checkButton
                objectName: "checkButton"
                enabled: !ActualVersionHelper.checkingNow
                caption: enabled ? qsTr("Check now") : qsTr("Checking")
                onClicked: ActualVersionHelper.checkNow()
            }
            LinkItem {
                id: manualLink
                objectName: "manualLink"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Manual update")
                textFormat: Text.PlainText
                enabled: !ActualVersionHelper.checkingNow
                visible: page.adapterConnected && page.raidFirmwareUpdateSupported
                onClicked: showWizard(page.manualUpdateUrl)
            }
        }
        Row {
            spacing: 20
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Use system proxy settings")
                textFormat: Text.PlainText
                color: AppStyle.grey13
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.regularFontSize
            }
            Switch {
                id: proxySwitch
                objectName: "proxySwitch"
                checked: settingsManager.systemProxyEnabled
                onUserCheckedChanged: page.setSystemProxy(checked)
            }
        }
    }

    GridLayout {
        id: grid
        anchors.top: controls.bottom
        anchors.topMargin: 30
        anchors.left: parent.left
        anchors.leftMargin: 20
        columns: 3
        rowSpacing: 25
        columnSpacing: 25

        UpdateInfoItem {
            id: tarnwellCell
            objectName: "tarnwellCell"
            maximumWidth: page.cellMaximumWidth
            Layout.row: 0
            Layout.column: 0
            Layout.minimumHeight: 120
            Layout.alignment: Qt.AlignTop
            description: "TARNWELL"
            downloadLinkDescription: qsTr("Download installer")
            actualVersion: ActualVersionHelper.currentTarnwellVersion
            state: page.cellState(ActualVersionHelper, ActualVersionHelper.tarnwellUpToDate)
            onLinkClicked: showWizard(page.updateTarnwellUrl,
                                      { downloader: ActualVersionHelper.preparedInstallerDownloadManager })
        }
        Rectangle {
            Layout.row: 0
            Layout.column: 1
            Layout.rowSpan: 2
            Layout.fillHeight: true
            width: 1
            Layout.preferredWidth: 1
            color: AppStyle.grey90
            visible: systemFirmwareCell.visible
        }
        UpdateInfoItem {
            id: systemFirmwareCell
            objectName: "systemFirmwareCell"
            maximumWidth: page.cellMaximumWidth
            Layout.row: 0
            Layout.column: 2
            Layout.minimumHeight: 120
            Layout.alignment: Qt.AlignTop
            visible: page.adapterConnected && page.systemFirmwareUpdateSupported
            description: qsTr("SYSTEM FIRMWARE")
            downloadLinkDescription: qsTr("Download installer")
            actualVersion: ActualVersionHelper.currentSystemFirmwareVersion
            state: page.cellState(ActualVersionHelper, ActualVersionHelper.systemFirmwareUpToDate)
            onLinkClicked: showWizard(page.updateSystemFirmwareUrl,
                                      { downloader: ActualVersionHelper.preparedSystemFirmwareDownloadManager })
        }
        UpdateInfoItem {
            id: raidFirmwareCell
            objectName: "raidFirmwareCell"
            maximumWidth: page.cellMaximumWidth
            Layout.row: 1
            Layout.column: 0
            Layout.minimumHeight: 120
            Layout.alignment: Qt.AlignTop
            visible: page.adapterConnected && page.raidFirmwareUpdateSupported
            description: qsTr("RAID FIRMWARE")
            downloadLinkDescription: qsTr("Download and update")
            actualVersion: ActualVersionHelper.currentRAIDFirmwareVersion
            state: page.cellState(ActualVersionHelper, ActualVersionHelper.raidFirmwareUpToDate)
            onLinkClicked: showWizard(page.updateRAIDFirmwareUrl,
                                      { downloader: ActualVersionHelper.preparedRAIDFirmwareDownloadManager })
        }
    }
}

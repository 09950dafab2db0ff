import QtQuick 2.15
import KelvorQml 2.10
import "Controls"
import "Styles"
import "ViewSettings"

// The Disks tab of the array page: a summary of the current array, the device map and the table of
// its disks.
ScrollablePage {
    id: page
    objectName: "pageArrayDisks"

    property int modelIndex: -1
    property var manageFunctionHelper: null
    readonly property var currentArray: PackageVDListModel.currentItem
    readonly property var adapter: AdapterListModel.currentItem
    readonly property bool smartColumnShown: adapter ? !!adapter.supportSMARTStatus : false
    readonly property bool canRunInitialization: manageFunctionHelper ? manageFunctionHelper.canRunInitialization : false
    readonly property bool manageEnabled: manageFunctionHelper ? (manageFunctionHelper.canRunUpgrade
                                                                  || manageFunctionHelper.canAddSpareDrive
                                                                  || manageFunctionHelper.canDeleteArray)
                                                               : false
    property int hoveredDiskID: -1
    property var globalSpareIds: []
    readonly property alias diskRows: diskRows
    readonly property alias diskProxy: arrayDisks
    readonly property alias manageButton: manageButton

    bodyWidth: Math.max(600, width)
    bodyHeight: content.implicitHeight + content.y

    function intList(value) {
        var out = []
        if (value)
            for (var i = 0; i < value.length; ++i)
                out.push(value[i])
        return out
    }

    // "4 disk(s)", "4 disk(s) + spare" or "4 disk(s) + 2 spare(s)".
    function diskCountText(diskCount, spareCount) {
        var disks = qsTr("%n disk(s)", "", diskCount)
        if (spareCount <= 0)
            return disks
        var spares = spareCount > 1 ? qsTr("%n spare(s)", "", spareCount) : qsTr("spare")
        return qsTr("%1 + %2").arg(disks).arg(spares)
    }

    function diskLabel(disk) {
        if (disk.isAssigned)
            return qsTr("Disk %1").arg(disk.id)
        if (disk.isSpare)
            return qsTr("Disk %1 (spare)").arg(disk.id)
        return qsTr("Disk")
    }

    // The STATUS cell of a disk row: its text and whether it reads as an error.
    function diskStatus(disk, arrayActivityText) {
        if (disk.isOffline)
            return { text: qsTr("Missing"), error: true }
        var diskCheck = qsTr("%1 (%2%)").arg(qsTr("Disk check")).arg(disk.bgaPercentage)
        if (disk.isDedicatedSpare && !disk.isAssigned)
            return { text: disk.mediaPatrolRunningOnDrive ? diskCheck : "--", error: false }
        if (disk.isSmartChecking)
            return { text: qsTr("%1 (%2%)").arg(qsTr("SMART running")).arg(disk.bgaPercentage), error: false }
        if (disk.mediaPatrolRunningOnDrive)
            return { text: diskCheck, error: false }
        return { text: arrayActivityText, error: false }
    }

    // The notice the warning strip's "More info." opens, or "" when the array needs none.
    function stateNoticeUrl(array) {
        if (!array)
            return ""
        if (array.isBroken)
            return "qrc:///qml/Wizards/Warnings/RAIDBrokenWarning.qml"
        if (!array.isNoProtection)
            return ""
        return array.raid === EnumTypes.RAID_0 ? "qrc:///qml/Wizards/Warnings/NoProtectionRAID0Warning.qml"
                                               : "qrc:///qml/Wizards/Warnings/NoProtectionOneDiskFailsWarning.qml"
    }

    function refreshGlobalSpares() {
        var ids = []
        for (var i = 0; i < globalSpares.count; ++i)
            ids.push(globalSpares.get(i).id)
        globalSpareIds = ids
    }

    GlobalSpareProxyModel {
        id: globalSpares
        onCountChanged: page.refreshGlobalSpares()
        Component.onCompleted: page.refreshGlobalSpares()
    }
    AssignedOnlyPDFilterProxyModel {
        id: assignedDisks
        packageVDID: page.currentArray ? page.currentArray.id : -1
        targetDisks: page.currentArray ? page.currentArray.targetDisks : []
        disks: page.currentArray ? page.currentArray.disks : []
        spareDisks: page.currentArray ? page.currentArray.spareDisks : []
    }
    DedicatedSpareFreeFilterProxyModel {
        id: dedicatedSpares
        spareDisks: page.currentArray ? page.currentArray.spareDisks : []
    }
    ArrayTemplatePDFilterProxyModel {
        id: arrayDisks
        packageVDID: page.currentArray ? page.currentArray.id : -1
        targetDisks: page.currentArray ? page.currentArray.targetDisks : []
        disks: page.currentArray ? page.currentArray.disks : []
        spareDisks: page.currentArray ? page.currentArray.spareDisks : []
    }

    Column {
        id: content
        y: 20
        width: page.bodyWidth
        spacing: 20

        Item {
            width: parent.width
            height: Math.max(summary.implicitHeight, deviceMap.height)

            Column {
                id: summary
                anchors.left: parent.left
                anchors.right: deviceMap.left
                anchors.rightMargin: 20
                spacing: 20

                Grid {
                    columns: 2
                    columnSpacing: 20
                    rowSpacing: 10
                    Label {
                        objectName: "raidText"
                        text: page.currentArray ? page.currentArray.raidDescription : ""
                        textFormat: Text.PlainText
                        font.bold: true
                    }
                    Label {
                        objectName: "diskCountText"
                        textFormat: Text.PlainText
                        text: page.diskCountText(assignedDisks.count, dedicatedSpares.count)
                    }
                    Label { text: qsTr("Capacity"); font.bold: true }
                    Label {
                        textFormat: Text.PlainText
                        text: page.currentArray ? page.currentArray.sizeStr : ""
                    }
                    Label { text: qsTr("Status"); font.bold: true }
                    Row {
                        spacing: 5
                        Label {
                            objectName: "statusText"
                            textFormat: Text.PlainText
                            text: page.canRunInitialization ? qsTr("OK")
                                : (page.currentArray ? page.currentArray.vdExtendedConsistentStatusDescription : "")
                        }
                        LinkItem {
                            objectName: "notInitializedLink"
                            visible: page.canRunInitialization
                            text: qsTr("(Not initialized)")
                            onClicked: showWizard("qrc:///qml/Wizards/ArrayMaintenance/InitializeArraySingleWizard.qml",
                                                  { modelIndex: page.modelIndex })
                        }
                    }
                }

                Row {
                    spacing: 20
                    PushButton {
                        id: manageButton
                        objectName: "manageButton"
                        caption: qsTr("Manage")
                        width: Math.max(120, implicitWidth)
                        height: 40
                        enabled: page.manageEnabled
                        visible: enabled || !ViewSettings.isBivaneDevice
                        // With the array's row, as the overview's menu opens it: the wizard then
                        // follows that array and closes when another one is chosen.
                        onClicked: showWizard("qrc:///qml/Wizards/ManageArray/ManageArrayWizard.qml",
                                              { modelIndex: page.modelIndex })
                    }
                    LinkItem {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Array details")
                        onClicked: showWizard("qrc:///qml/Wizards/ArrayInfo/ArrayInfoWizard.qml")
                    }
                }
            }

            DeviceMap {
                id: deviceMap
                objectName: "deviceMap"
                anchors.right: parent.right
                existedDisks: page.intList(page.currentArray ? page.currentArray.disks : [])
                additionalDisks: page.intList(page.currentArray ? page.currentArray.targetDisks : [])
                dedicatedSpareDisks: page.intList(page.currentArray ? page.currentArray.spareDisks : [])
                globalSpareDisks: page.globalSpareIds
                noProtection: page.currentArray ? page.currentArray.isNoProtection : false
                raidBroken: page.currentArray ? page.currentArray.isBroken : false
                maxPDForDevice: page.adapter && page.adapter.maxPD ? page.adapter.maxPD : 0
                highlightedDiskID: page.hoveredDiskID
            }
        }

        Rectangle {
            id: warningStrip
            objectName: "warningStrip"
            width: parent.width
            height: 32
            radius: 4
            color: AppStyle.yellowRegularBright
            visible: page.stateNoticeUrl(page.currentArray) !== ""
            Row {
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Image {
                    width: 18
                    height: 18
                    source: AppStyle.notifWarningBlackIcon
                    sourceSize: Qt.size(width, height)
                }
                Label {
                    text: page.currentArray && page.currentArray.isBroken ? qsTr("RAID broken.") : qsTr("No protection.")
                }
                LinkItem {
                    objectName: "moreInfoLink"
                    text: qsTr("More info.")
                    onClicked: showWizard(page.stateNoticeUrl(page.currentArray))
                }
            }
        }

        Column {
            id: table
            width: parent.width
            readonly property real diskWidth: width * 0.27
            readonly property real capacityWidth: width * 0.17
            readonly property real smartWidth: page.smartColumnShown ? width * 0.17 : 0
            readonly property real statusWidth: width * (page.smartColumnShown ? 0.39 : 0.56)

            Row {
                height: 30
                TableHeaderLabel { width: table.diskWidth; text: qsTr("DISK") }
                TableHeaderLabel { width: table.capacityWidth; text: qsTr("CAPACITY") }
                TableHeaderLabel {
                    width: table.smartWidth
                    text: page.smartColumnShown ? qsTr("SMART") : ""
                    visible: page.smartColumnShown
                }
                TableHeaderLabel { width: table.statusWidth; text: qsTr("STATUS") }
            }
            HorizontalLine { width: parent.width }

            Repeater {
                id: diskRows
                model: arrayDisks
                delegate: Rectangle {
                    id: row
                    objectName: "diskRow" + index
                    readonly property int diskRow: arrayDisks.mapToSource(index)
                    // Roles by their own names: a disk row's role "model" (its model name) hides
                    // the delegate's `model` object.
                    readonly property var disk: ({ id: id, isAssigned: isAssigned, isSpare: isSpare,
                                                   isOffline: isOffline, isOnline: isOnline,
                                                   isDedicatedSpare: isDedicatedSpare, isSmartChecking: isSmartChecking,
                                                   mediaPatrolRunningOnDrive: mediaPatrolRunningOnDrive,
                                                   bgaPercentage: bgaPercentage, pdSmart: pdSmart, sizeStr: sizeStr })
                    readonly property var status: page.diskStatus(disk, page.currentArray
                                                                  ? page.currentArray.vdBGADescription : "")
                    readonly property alias smartLink: smartLink
                    readonly property alias infoLink: infoLink
                    readonly property alias statusLabel: statusLabel
                    readonly property alias capacityLabel: capacityLabel
                    width: table.width
                    height: 46
                    color: rowArea.containsMouse ? AppStyle.grey95 : AppStyle.transparent

                    function openDiskCheck() {
                        showWizard("qrc:///qml/Wizards/MediaPatrolPD/MediaPatrolPDWizard.qml", { modelIndex: diskRow })
                    }

                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onContainsMouseChanged: {
                            if (containsMouse)
                                page.hoveredDiskID = row.disk.id
                            else if (page.hoveredDiskID === row.disk.id)
                                page.hoveredDiskID = -1
                        }
                        onDoubleClicked: row.openDiskCheck()
                    }
                    Row {
                        anchors.fill: parent
                        Item {
                            width: table.diskWidth
                            height: parent.height
                            Row {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 8
                                Image {
                                    width: 20
                                    height: 20
                                    source: AppStyle.driveIcon
                                    sourceSize: Qt.size(width, height)
                                }
                                Label { text: page.diskLabel(row.disk) }
                            }
                        }
                        Label {
                            id: capacityLabel
                            width: table.capacityWidth
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: row.disk.isOffline ? "" : row.disk.sizeStr
                        }
                        Item {
                            width: table.smartWidth
                            height: parent.height
                            visible: page.smartColumnShown
                            LinkItem {
                                id: smartLink
                                anchors.left: parent.left
                                anchors.verticalCenter: parent.verticalCenter
                                visible: !row.disk.isOffline
                                enabled: row.disk.pdSmart
                                text: row.disk.pdSmart ? qsTr("Details") : "--"
                                onClicked: popupLoader.setSource("qrc:///qml/SmartStatusInfo.qml",
                                                                 { modelIndex: row.diskRow })
                            }
                        }
                        Item {
                            width: table.statusWidth
                            height: parent.height
                            Label {
                                id: statusLabel
                                anchors.left: parent.left
                                anchors.right: infoLink.left
                                anchors.verticalCenter: parent.verticalCenter
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                text: row.status.text
                                color: row.status.error ? AppStyle.redRegular : AppStyle.grey30
                            }
                            LinkItem {
                                id: infoLink
                                anchors.right: parent.right
                                anchors.rightMargin: 10
                                anchors.verticalCenter: parent.verticalCenter
                                visible: row.disk.isOnline
                                text: qsTr("Info")
                                onClicked: showWizard("qrc:///qml/Wizards/SinglePDInfo/SinglePDInfoWizard.qml",
                                                      { modelIndex: row.diskRow })
                            }
                        }
                    }
                    HorizontalLine { anchors.bottom: parent.bottom; width: parent.width }
                }
            }
        }
    }
}

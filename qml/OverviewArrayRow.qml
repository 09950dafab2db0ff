import QtQuick 2.15
import KelvorQml 2.10
import "Controls"
import "Styles"
import "OverviewRules.js" as Rules

// One array on the device overview: its cells, its status and the actions the array allows now.
// Its texts belong to the overview page for the translators.
Item {
    id: arrayRow
    objectName: "arrayRow" + rowIndex

    property var overview
    property int rowIndex: -1
    property var row

    readonly property bool hovered: rowArea.containsMouse || actionArea.containsMouse
    readonly property bool menuOpen: actionMenu.dropDown.showing
    readonly property string okText: qsTranslate("PageOverview", "OK")
    readonly property string statusText: row.supportInitialization ? okText : row.vdConsistentStatusDescription
    readonly property string statusRule: Rules.statusColorRule(row, statusText, okText)
    readonly property real contentOpacity: Rules.rowOpacity(overview.adapter, overview.isBivane,
                                                            row.supportMountViaUSBConnection)
    readonly property bool diskCacheOn: Rules.code(row.pdCache) === EnumTypes.PDCache_Enable
    readonly property bool arrayCacheOn: Rules.code(row.vdCache) === EnumTypes.VDCache_Performance
    readonly property bool rebuildShown: row.supportRebuild && rebuildDisks.diskCountEnough

    // What the action menu offers now, in its fixed order; an entry whose condition is false
    // takes no room.
    readonly property var menuPlan: {
        var plan = [["info", infoEntry]]
        if (manageHelper.canRunUpgrade)
            plan.push(["upgrade", upgradeEntry])
        if (manageHelper.canAddSpareDrive)
            plan.push(["addSpare", addSpareEntry])
        if (row.supportName)
            plan.push(["rename", renameEntry])
        if (manageHelper.canDeleteArray)
            plan.push(["delete", deleteEntry])
        if (row.supportPDCache)
            plan.push(["diskCache", diskCacheEntry])
        if (row.supportVDCache)
            plan.push(["arrayCache", arrayCacheEntry])
        if (rebuildShown)
            plan.push(["rebuild", rebuildEntry])
        return plan
    }
    // The menu's entries change only when the set of entries does: the array's record is read
    // again after every cache switch, and a new list of the same entries would build the open
    // menu anew and scroll it back to its top under the user's pointer.
    property var menuEntries: []
    property var menuEntryNames: []
    function updateMenuEntries() {
        var names = menuPlan.map(function (entry) { return entry[0] })
        if (names.join(",") === menuEntryNames.join(",") && menuEntries.length === names.length)
            return
        menuEntries = menuPlan.map(function (entry) { return entry[1] })
        menuEntryNames = names
    }
    onMenuPlanChanged: updateMenuEntries()
    Component.onCompleted: updateMenuEntries()

    function openArrayPage() {
        sidebar.openPageArray(arrayRow.rowIndex)
    }
    function openManageWizard(initPage) {
        showWizard(overview.manageArrayWizard, { modelIndex: rowIndex, initPage: initPage })
    }

    // Every change goes out with the array's present settings, so that a refused change of one
    // setting never carries a stale value of another.
    function sendConfig(changes) {
        configCommand.packageVDID = row.id
        configCommand.name = changes.name !== undefined ? changes.name : row.name
        configCommand.pdCache = changes.pdCache !== undefined ? changes.pdCache : Rules.code(row.pdCache)
        configCommand.vdCache = changes.vdCache !== undefined ? changes.vdCache : Rules.code(row.vdCache)
        return App.execCommand(configCommand)
    }

    // Called by the rename wizard; false keeps the wizard asking.
    function renameArray(newName) {
        if (!PackageVDListModel.checkUnique(newName))
            return false
        sendConfig({ name: newName })
        // A rename produces no device event.
        PackageVDListModel.extendItem(rowIndex)
        return true
    }

    function setDiskCache(on) {
        return sendConfig({ pdCache: on ? EnumTypes.PDCache_Enable : EnumTypes.PDCache_Disable })
    }

    function setArrayCache(on) {
        return sendConfig({ vdCache: on ? EnumTypes.VDCache_Performance : EnumTypes.VDCache_Protection })
    }

    function rebuild() {
        rebuildCommand.packageVDID = row.id
        rebuildCommand.disks = rebuildDisks.spareDisks
        return App.execCommand(rebuildCommand)
    }

    function runMenuAction(action) {
        actionMenu.dropDown.close()
        action()
    }

    AvailablePDsForRebuildPackageVDProxyModel {
        id: rebuildDisks
        packageVDID: arrayRow.row ? arrayRow.row.id : -1
        missingDiskCount: arrayRow.row ? arrayRow.row.missingDiskCount : 0
    }
    PackageVDItemManageFunctionHelper {
        id: manageHelper
        packageVDID: arrayRow.row ? arrayRow.row.id : -1
    }
    RebuildPackageVD {
        id: rebuildCommand
        onSuccess: {
            if (!NotificationReceiver.fetchAllEvents())
                App.fetchAll()
        }
    }
    PackageVDConfig {
        id: configCommand
        // The device sends no event when an array's cache changes: the row is read again.
        onSuccess: {
            NotificationReceiver.fetchAllEvents()
            PackageVDListModel.extendItem(arrayRow.rowIndex)
        }
    }

    Rectangle {
        id: highlight
        anchors.fill: parent
        radius: 6
        color: AppStyle.grey95
        opacity: arrayRow.hovered || arrayRow.menuOpen ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 100 } }
    }

    MouseArea {
        id: rowArea
        anchors.fill: parent
        hoverEnabled: true
        onDoubleClicked: arrayRow.openArrayPage()
    }

    Item {
        id: cells
        objectName: "cells"
        anchors.fill: parent
        anchors.leftMargin: 10
        opacity: arrayRow.contentOpacity

        Row {
            anchors.fill: parent

            Item {
                width: overview.columnWidths[0]
                height: parent.height
                // The name only looks like a link: a double click opens the array's page, as anywhere
                // on the row.
                LinkItem {
                    objectName: "nameLink"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: arrayRow.row.name
                    onDoubleClicked: arrayRow.openArrayPage()
                }
            }
            Text {
                width: overview.columnWidths[1]
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: arrayRow.row.sizeStr
                color: AppStyle.grey13
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.regularFontSize
            }
            Text {
                objectName: "raidText"
                width: overview.columnWidths[2]
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: arrayRow.row.raidDescription
                color: AppStyle.grey13
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.regularFontSize
            }
            Item {
                width: overview.columnWidths[3]
                height: parent.height
                RAIDAllocationScheme {
                    objectName: "distributionBar"
                    width: parent.width - 20
                    anchors.verticalCenter: parent.verticalCenter
                    raid: Rules.code(arrayRow.row.raid)
                    vdDistributionAvailable: arrayRow.row.vdDistributionAvailable
                    vdDistributionBackup: arrayRow.row.vdDistributionBackup
                }
            }
            Item {
                id: statusCell
                width: overview.columnWidths[4]
                height: parent.height
                readonly property real endWidth: overview.isBivane ? infoLink.width + 10 : actionArea.width

                // One line, cut with an ellipsis; the "(Not initialized)" link follows it.
                Text {
                    id: statusLabel
                    objectName: "statusText"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, Math.max(0, statusCell.width - statusCell.endWidth
                                                            - (initLink.visible ? initLink.width + 5 : 0)))
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: arrayRow.statusText
                    color: Rules.statusColor(arrayRow.statusRule, AppStyle)
                    font.family: AppFonts.latoRegular
                    font.pixelSize: AppStyle.regularFontSize
                }
                LinkItem {
                    id: initLink
                    objectName: "notInitializedLink"
                    anchors.left: statusLabel.left
                    anchors.leftMargin: statusLabel.width + 5
                    anchors.verticalCenter: parent.verticalCenter
                    visible: arrayRow.row.supportInitialization
                    textFormat: Text.PlainText
                    text: qsTranslate("PageOverview", "(Not initialized)")
                    onClicked: showWizard(overview.initializeArrayWizard, { modelIndex: arrayRow.rowIndex })
                }
            }
        }
    }

    LinkItem {
        id: infoLink
        objectName: "infoLink"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: overview.isBivane
        textFormat: Text.PlainText
        text: qsTranslate("PageOverview", "Info")
        onClicked: showWizard(overview.arrayInfoWizard, { modelIndex: arrayRow.rowIndex })
    }

    // The action area: a click anywhere in it, over the row's whole height, opens or closes the
    // menu.
    Rectangle {
        id: actionBackground
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: actionMenu.implicitWidth + 10
        height: parent.height
        radius: 6
        visible: !overview.isBivane
        color: arrayRow.hovered || arrayRow.menuOpen ? AppStyle.grey95 : AppStyle.white
        Behavior on color { ColorAnimation { duration: 100 } }

        DropDownMenu {
            id: actionMenu
            objectName: "actionMenu"
            anchors.right: parent.right
            anchors.rightMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            enabled: !overview.isBivane
            text: "..."
            titleItem.font.pixelSize: 32
            // The dots sit on the baseline: lift them to the middle of the row.
            titleItem.anchors.verticalCenterOffset: -9
            delegateIsComponentLoader: true
            model: arrayRow.menuEntries
        }
        MouseArea {
            id: actionArea
            objectName: "actionArea"
            anchors.fill: parent
            enabled: !overview.isBivane
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: actionMenu.toggleList()
        }
    }
    readonly property alias actionMenu: actionMenu

    Component {
        id: infoEntry
        OverviewMenuEntry {
            objectName: "info"
            text: qsTranslate("PageOverview", "Info")
            onClicked: arrayRow.runMenuAction(function () {
                showWizard(overview.arrayInfoWizard, { modelIndex: arrayRow.rowIndex })
            })
        }
    }
    Component {
        id: upgradeEntry
        OverviewMenuEntry {
            objectName: "upgrade"
            text: qsTranslate("PageOverview", "Upgrade")
            onClicked: arrayRow.runMenuAction(function () { arrayRow.openManageWizard(overview.migratePhase) })
        }
    }
    Component {
        id: addSpareEntry
        OverviewMenuEntry {
            objectName: "addSpare"
            text: qsTranslate("PageOverview", "Add spare")
            onClicked: arrayRow.runMenuAction(function () { arrayRow.openManageWizard(overview.addSparePhase) })
        }
    }
    Component {
        id: renameEntry
        OverviewMenuEntry {
            objectName: "rename"
            text: qsTranslate("PageOverview", "Rename")
            onClicked: arrayRow.runMenuAction(function () {
                showWizard(overview.renameArrayWizard, { arrayName: arrayRow.row.name, callback: arrayRow.renameArray })
            })
        }
    }
    Component {
        id: deleteEntry
        OverviewMenuEntry {
            objectName: "delete"
            text: qsTranslate("PageOverview", "Delete")
            onClicked: arrayRow.runMenuAction(function () { arrayRow.openManageWizard(overview.deleteArrayPhase) })
        }
    }
    Component {
        id: diskCacheEntry
        OverviewMenuEntry {
            objectName: "diskCache"
            text: qsTranslate("PageOverview", "Disk Cache")
            switchShown: true
            switchOn: arrayRow.diskCacheOn
            onUserToggled: arrayRow.setDiskCache(on)
        }
    }
    Component {
        id: arrayCacheEntry
        OverviewMenuEntry {
            objectName: "arrayCache"
            text: qsTranslate("PageOverview", "Array Cache")
            switchShown: true
            switchOn: arrayRow.arrayCacheOn
            onUserToggled: arrayRow.setArrayCache(on)
        }
    }
    Component {
        id: rebuildEntry
        OverviewMenuEntry {
            objectName: "rebuild"
            text: qsTranslate("PageOverview", "Rebuild array")
            onClicked: arrayRow.runMenuAction(arrayRow.rebuild)
        }
    }
}

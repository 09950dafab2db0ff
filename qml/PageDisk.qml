import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import KelvorQml 2.10
import "Controls"
import "Styles"
import "Wizards/SinglePDInfo"

// One disk of the selected device and the actions that fit its role: a disk check, adding it to an
// array, making it a spare or releasing it as one. Everything follows the current disk of the disk
// list, which opening the page makes this row.
Item {
    id: page
    objectName: "pageDisk"

    property int modelIndex: -1
    readonly property var currentDisk: PDListModel.currentItem
    readonly property alias manageFunctionHelper: manageFunctionHelper
    readonly property bool waiting: state === "waitingCommandAnswer"
    readonly property bool canRunMediaPatrol: !waiting && manageFunctionHelper.canRunMediaPatrol
    readonly property bool canRunFreePD: !waiting && manageFunctionHelper.canRunFreePD
    readonly property bool canRunMigration: !waiting && manageFunctionHelper.canRunMigration
    readonly property bool canRunSparePD: !waiting && manageFunctionHelper.canRunSparePD
    readonly property string role: roleOf(currentDisk)
    readonly property var options: optionsFor(role)
    readonly property int arrayCount: PackageVDListModel.count
    // The group keeps its last button as current even once that button is unchecked.
    readonly property var selectedOption: optionGroup.current && optionGroup.current.checked ? optionGroup.current : null
    readonly property alias tabs: tabs
    readonly property alias diskCheckOption: diskCheckOption
    readonly property alias addSpareOption: addSpareOption
    readonly property alias addToArrayOption: addToArrayOption
    readonly property alias removeSpareOption: removeSpareOption
    readonly property alias applyButton: applyButton
    readonly property alias checkDiskButton: checkDiskButton
    readonly property alias addSpareChoice: addSpareChoice
    readonly property alias addToArrayChoice: addToArrayChoice
    readonly property alias migrateCommand: migrateCommand
    // "Add spare" entries: { packageVDID, name } per fitting array, then maybe { global, name }.
    property var spareEntries: []
    property int spareArrayCount: 0
    property int spareChoice: -1
    property int arrayChoice: -1

    state: "ready"
    states: [State { name: "ready" }, State { name: "waitingCommandAnswer" }]

    function roleOf(disk) {
        if (!disk)
            return ""
        if (disk.isFree)
            return "free"
        if (disk.isAssigned)
            return "assigned"
        if (disk.isDedicatedSpare)
            return "dedicatedSpare"
        if (disk.isGlobalSpare)
            return "globalSpare"
        return ""
    }
    function optionsFor(role) {
        switch (role) {
        case "free": return ["diskCheck", "addSpare", "addToArray"]
        case "dedicatedSpare": return ["diskCheck", "removeSpare"]
        case "globalSpare": return ["diskCheck", "addToArray", "removeSpare"]
        default: return []
        }
    }
    function titleText(disk) {
        var id = disk ? disk.id : -1
        if (disk && !disk.isAssigned && disk.isGlobalSpare)
            return qsTr("Disk %1 (Global spare)").arg(id)
        if (disk && !disk.isAssigned && disk.isDedicatedSpare)
            return qsTr("Disk %1 (spare)").arg(id)
        return qsTr("Disk %1").arg(id)
    }

    // "Add spare": the arrays that take a spare and whose disks this disk can stand in for.
    function rebuildSpareEntries() {
        var entries = []
        for (var i = 0; i < spareTargets.count; ++i) {
            var array = spareTargets.get(i)
            if (!currentDisk || PDListModel.isCurrentPDAvailableAsSpare(array.disks))
                entries.push({ packageVDID: array.id, name: array.name })
        }
        spareArrayCount = entries.length
        if (arrayCount > 1)
            entries.push({ global: true, diskID: currentDisk ? currentDisk.id : -1, name: qsTr("Global spare") })
        spareEntries = entries
        if (spareChoice >= entries.length)
            spareChoice = -1
    }

    function chooseArray(index) {
        arrayChoice = index
        addToArrayChoice.currentIndex = index
        var array = index >= 0 && index < migrationTargets.count ? migrationTargets.get(index) : null
        if (!array || !currentDisk) {
            migrateCommand.packageVDID = -1
            migrateCommand.raid = EnumTypes.RAID_Undefined
            migrateCommand.disks = []
            return
        }
        var disks = []
        for (var i = 0; i < array.disks.length; ++i)
            disks.push(array.disks[i])
        disks.push(currentDisk.id)
        migrateCommand.packageVDID = array.id
        migrateCommand.raid = array.raid
        migrateCommand.disks = disks
    }

    function optionApplies(option) {
        if (!option || !option.checked || !option.enabled)
            return false
        if (option === addToArrayOption)
            return arrayChoice !== -1
        return true
    }

    function clearSelection() {
        if (optionGroup.current)
            optionGroup.current.checked = false
        spareChoice = -1
        chooseArray(-1)
    }

    function runDiskCheck() {
        LogUI.warn("MediaPatrolPD will be started!")
        mediaPatrolCommand.pdID = currentDisk ? currentDisk.id : -1
        App.execCommand(mediaPatrolCommand)
    }
    function sendMigration() {
        LogUI.warn("MigratePackageVD command will be started with next params: " + migrateCommand.raid + " "
                   + migrateCommand.packageVDID + " " + JSON.stringify(migrateCommand.disks))
        App.execCommand(migrateCommand)
    }
    function sendFreePD() {
        LogUI.warn("FreePD: command will be started!")
        freeCommand.diskID = currentDisk ? currentDisk.id : -1
        App.execCommand(freeCommand)
    }
    function applySpare() {
        var entry = spareChoice >= 0 && spareChoice < spareEntries.length ? spareEntries[spareChoice] : null
        if (!entry) {
            LogUI.warn("Can't start spare command: currentIndex is invalid")
            return false
        }
        if (entry.global) {
            LogUI.warn("SparePD: command will be started!")
            spareCommand.diskID = entry.diskID
            App.execCommand(spareCommand)
        } else {
            LogUI.warn("PackageVDDSpare: command will be started!")
            dedicatedSpareCommand.diskID = currentDisk ? currentDisk.id : -1
            dedicatedSpareCommand.packageVDID = entry.packageVDID
            App.execCommand(dedicatedSpareCommand)
        }
        return true
    }

    // What "Apply" does for the selected option.
    function apply() {
        var option = selectedOption
        if (!optionApplies(option))
            return
        if (option === diskCheckOption) {
            runDiskCheck()
        } else if (option === addToArrayOption) {
            if (currentDisk && currentDisk.isGlobalSpare) {
                showWizard("qrc:///qml/Wizards/DiskSpare/AddGlobalSpareToArrayWizard.qml", {
                    modelIndex: modelIndex, callback: function () {
                        page.sendMigration()
                        page.clearSelection()
                    }
                })
                return
            }
            sendMigration()
        } else if (option === addSpareOption) {
            if (!applySpare())
                return
        } else if (option === removeSpareOption) {
            showWizard("qrc:///qml/Wizards/DiskSpare/RemoveDiskAsSpareWizard.qml", {
                modelIndex: modelIndex, callback: function () {
                    page.sendFreePD()
                    page.clearSelection()
                }
            })
            return
        }
        clearSelection()
    }

    // After a change of role, unless the poller brought the events that refresh the lists.
    function refreshDisk(alsoArrays) {
        if (NotificationReceiver.fetchAllEvents())
            return
        PDListModel.extendItem(modelIndex)
        if (alsoArrays)
            PackageVDListModel.fetchAll()
    }

    Component.onCompleted: {
        if (modelIndex !== -1)
            PDListModel.extendItem(modelIndex)
        rebuildSpareEntries()
        tabs.currentIndex = actionsTab.enabled ? 0 : 1
    }
    onCurrentDiskChanged: rebuildSpareEntries()

    PDItemManageFunctionHelper {
        id: manageFunctionHelper
        pdID: page.currentDisk ? page.currentDisk.id : -1
    }
    AvailablePackageVDTargetFilter {
        id: migrationTargets
        targetRole: "supportMigration"
    }
    AvailablePackageVDTargetFilter {
        id: spareTargets
        targetRole: "supportAddSpareDrive"
        onCountChanged: page.rebuildSpareEntries()
        onDataChanged: page.rebuildSpareEntries()
        onModelReset: page.rebuildSpareEntries()
    }

    MediaPatrolPD {
        id: mediaPatrolCommand
        onStarted: page.state = "waitingCommandAnswer"
        onFinished: page.state = "ready"
        onSuccess: if (page.modelIndex !== -1) page.refreshDisk(false)
        onError: if (page.modelIndex !== -1)
                     showWizard("qrc:///qml/Wizards/Warnings/UnableToPerformDiskCheckWarning.qml")
    }
    MigratePackageVD {
        id: migrateCommand
        packageVDID: -1
        raid: EnumTypes.RAID_Undefined
        onStarted: page.state = "waitingCommandAnswer"
        onFinished: page.state = "ready"
        onSuccess: if (page.modelIndex !== -1 && !NotificationReceiver.fetchAllEvents()) App.fetchAll()
        onError: if (page.modelIndex !== -1) LogUI.warn("MigratePackageVD: Warning!!!")
    }
    FreePD {
        id: freeCommand
        onStarted: page.state = "waitingCommandAnswer"
        onFinished: page.state = "ready"
        onSuccess: {
            if (page.modelIndex === -1)
                return
            page.refreshDisk(true)
            sidebar.openPageFreeDisk(page.modelIndex)
        }
        onError: if (page.modelIndex !== -1) LogUI.warn("FreePD: Warning!!!")
    }
    SparePD {
        id: spareCommand
        onStarted: page.state = "waitingCommandAnswer"
        onFinished: page.state = "ready"
        onSuccess: {
            if (page.modelIndex === -1)
                return
            page.refreshDisk(false)
            sidebar.openPageGlobalSpare(page.modelIndex)
        }
        onError: if (page.modelIndex !== -1) LogUI.warn("SparePD: Warning!!!")
    }
    PackageVDDSpare {
        id: dedicatedSpareCommand
        onStarted: page.state = "waitingCommandAnswer"
        onFinished: page.state = "ready"
        onSuccess: {
            if (page.modelIndex === -1)
                return
            page.refreshDisk(true)
            sidebar.openPageAssignedDisk(page.modelIndex)
        }
        onError: if (page.modelIndex !== -1) LogUI.warn("PackageVDDSpare: Warning!!!")
    }

    QC1.ExclusiveGroup { id: optionGroup }

    Input {
        id: title
        objectName: "diskTitle"
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.top: parent.top
        readOnly: true
        borderVisible: false
        text: page.titleText(page.currentDisk)
        font.pixelSize: AppStyle.extraLargeFontSize
        font.bold: true
        textColor: AppStyle.greyPressed
    }

    TabView {
        id: tabs
        anchors.top: title.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        QC1.Tab {
            id: actionsTab
            title: qsTr("Actions")
            enabled: page.currentDisk ? (page.currentDisk.supportMediaPatrol || page.currentDisk.supportMigration
                                         || page.currentDisk.supportSpare)
                                      : false
            Item {}
        }
        QC1.Tab {
            title: qsTr("Details")
            // Scrolls when the window is too low for every row.
            ScrollablePage {
                id: detailsPage
                objectName: "diskDetails"
                bodyWidth: Math.max(300, width)
                bodyHeight: details.y + details.implicitHeight + 10
                SinglePDInfoComponent {
                    id: details
                    y: 20
                    width: Math.min(detailsPage.bodyWidth, 500)
                    pdItem: page.currentDisk
                }
            }
        }
    }

    // The actions live outside the tab so that they exist (and can be reached) before the tab
    // first shows; they are drawn over the Actions tab while it is the current one.
    Column {
        id: actions
        objectName: "diskActions"
        x: tabs.x + 20
        y: tabs.y + tabs.tabBarHeight + 20
        width: tabs.width - 40
        spacing: 16
        visible: tabs.currentIndex === 0 && actionsTab.enabled

        Row {
            spacing: 12
            visible: page.role === "assigned"
            PushButton {
                id: checkDiskButton
                objectName: "checkDiskButton"
                caption: qsTr("Check disk")
                width: Math.max(120, implicitWidth)
                enabled: page.canRunMediaPatrol
                onClicked: page.runDiskCheck()
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                visible: !checkDiskButton.enabled
                color: AppStyle.grey60
                text: page.manageFunctionHelper.mediaPatrolGeneralProhibitionString
            }
        }

        Row {
            spacing: 12
            visible: page.options.indexOf("diskCheck") !== -1
            RadioButton {
                id: diskCheckOption
                objectName: "diskCheckOption"
                text: qsTr("Run disk check")
                exclusiveGroup: optionGroup
                enabled: page.canRunMediaPatrol && visible
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                visible: !diskCheckOption.enabled
                color: AppStyle.grey60
                text: page.manageFunctionHelper.mediaPatrolGeneralProhibitionString
            }
        }

        Row {
            spacing: 12
            visible: page.options.indexOf("addSpare") !== -1
            RadioButton {
                id: addSpareOption
                objectName: "addSpareOption"
                text: qsTr("Add spare")
                exclusiveGroup: optionGroup
                enabled: page.canRunSparePD && page.spareArrayCount > 0 && parent.visible
                onCheckedChanged: {
                    if (!checked)
                        return
                    page.rebuildSpareEntries()
                    page.spareChoice = page.spareArrayCount > 0 && page.arrayCount <= 1 ? 0 : -1
                    addSpareChoice.currentIndex = page.spareChoice
                }
            }
            ComboBox {
                id: addSpareChoice
                objectName: "addSpareChoice"
                anchors.verticalCenter: parent.verticalCenter
                visible: addSpareOption.checked && page.spareArrayCount > 0 && page.arrayCount > 1
                model: page.spareEntries.map(function (entry) { return entry.name })
                staticText: page.spareChoice < 0 ? qsTr("please choose") : page.spareEntries[page.spareChoice].name
                onActivated: page.spareChoice = index
            }
        }

        Row {
            spacing: 12
            visible: page.options.indexOf("addToArray") !== -1
            RadioButton {
                id: addToArrayOption
                objectName: "addToArrayOption"
                text: qsTr("Add to array")
                exclusiveGroup: optionGroup
                enabled: page.canRunMigration && migrationTargets.count > 0 && parent.visible
                onCheckedChanged: {
                    if (checked)
                        page.chooseArray(migrationTargets.count > 0 && page.arrayCount <= 1 ? 0 : -1)
                }
            }
            ComboBox {
                id: addToArrayChoice
                objectName: "addToArrayChoice"
                anchors.verticalCenter: parent.verticalCenter
                visible: addToArrayOption.checked && migrationTargets.count > 0 && page.arrayCount > 1
                model: migrationTargets
                textRole: "name"
                staticText: page.arrayChoice < 0 ? qsTr("please choose") : ""
                onActivated: page.chooseArray(index)
            }
        }

        RadioButton {
            id: removeSpareOption
            objectName: "removeSpareOption"
            visible: page.options.indexOf("removeSpare") !== -1
            text: page.role === "globalSpare" ? qsTr("Remove as global spare") : qsTr("Remove as spare")
            exclusiveGroup: optionGroup
            enabled: page.canRunFreePD && visible
        }

        PushButton {
            id: applyButton
            objectName: "applyButton"
            caption: qsTr("Apply")
            width: Math.max(120, implicitWidth)
            visible: page.role === "free" || page.role === "dedicatedSpare" || page.role === "globalSpare"
            enabled: page.optionApplies(page.selectedOption)
            onClicked: page.apply()
        }
    }
}

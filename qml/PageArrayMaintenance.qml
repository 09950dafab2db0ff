import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import KelvorQml 2.10
import "Controls"
import "Styles"

// The Maintenance tab of the array page: background initialization and the two consistency checks.
ScrollablePage {
    id: page
    objectName: "pageArrayMaintenance"

    property int modelIndex: -1
    property var manageFunctionHelper: null
    readonly property var currentArray: PackageVDListModel.currentItem
    readonly property bool supportsAny: currentArray ? (currentArray.supportInitialization
                                                        || currentArray.supportConsistencyCheck
                                                        || currentArray.supportConsistencyCheckAndFix)
                                                     : false
    // The group keeps its last button as current even once that button is unchecked.
    readonly property var selectedButton: options.current && options.current.checked ? options.current : null
    readonly property Item initButton: initOption.button
    readonly property Item checkButton: checkOption.button
    readonly property Item checkAndFixButton: checkAndFixOption.button
    readonly property alias runButton: runButton
    readonly property alias initOption: initOption
    readonly property alias checkOption: checkOption
    readonly property alias checkAndFixOption: checkAndFixOption

    bodyWidth: Math.max(600, width)
    bodyHeight: content.implicitHeight + content.y

    // The schedule type of each choice, for the wizard the disk-check notice offers.
    function bgaTypeOf(button) {
        if (button === initOption.button)
            return EnumTypes.VDBGA_InitBackGround
        if (button === checkAndFixOption.button)
            return EnumTypes.VDBGA_CheckAndFix
        return EnumTypes.VDBGA_CheckOnly
    }

    // What "Run" does: "nothing", "notice" (a disk of the array is in a disk check) or "sent".
    function run() {
        var button = selectedButton
        if (!button || !currentArray || !currentArray.disks || currentArray.disks.length === 0)
            return "nothing"
        if (manageFunctionHelper && manageFunctionHelper.hasMediaPatrolItem) {
            var bgaType = bgaTypeOf(button)
            var index = modelIndex
            popupLoader.showPopup("qrc:///qml/Wizards/Warnings/MediaPatrolPdIsRunningWarning.qml", {
                activityName: button.text,
                callback: function () {
                    showWizard("qrc:///qml/Wizards/Schedule/ScheduleWizard.qml", {
                        modelIndex: index, vdBGAType: bgaType, notForToday: true,
                        scheduleType: EnumTypes.Schedule_RunOnce
                    })
                }
            })
            return "notice"
        }
        if (button === initOption.button) {
            initCommand.packageVDID = currentArray.id
            App.execCommand(initCommand)
        } else {
            checkCommand.packageVDID = currentArray.id
            checkCommand.checkType = button === checkAndFixOption.button ? EnumTypes.Check_CheckAndFix
                                                                  : EnumTypes.Check_CheckOnly
            App.execCommand(checkCommand)
        }
        clearSelection()
        return "sent"
    }
    function clearSelection() {
        if (options.current)
            options.current.checked = false
    }
    function refreshAfterSuccess() {
        if (!NotificationReceiver.fetchAllEvents())
            PackageVDListModel.extendItem(modelIndex)
    }

    InitPackageVD {
        id: initCommand
        initType: EnumTypes.Init_BackGround
        onSuccess: page.refreshAfterSuccess()
    }
    CheckPackageVD {
        id: checkCommand
        onSuccess: page.refreshAfterSuccess()
        onError: showWizard("qrc:///qml/Wizards/Warnings/UnableToPerformConsistencyCheckWarning.qml")
    }

    QC1.ExclusiveGroup { id: options }

    // One choice: its button, a grey description and, while it cannot run, why.
    component Option: Column {
        property alias button: radio
        property alias title: radio.text
        property bool available: false
        property string hint: ""
        property string description: ""
        width: content.width
        spacing: 4
        RadioButton {
            id: radio
            exclusiveGroup: options
            enabled: parent.available
            // A choice that becomes unavailable is dropped.
            onEnabledChanged: if (!enabled) checked = false
        }
        Label {
            x: 28
            width: parent.width - x
            color: AppStyle.grey60
            font.pixelSize: AppStyle.smallFontSize
            text: parent.description
        }
        Label {
            x: 28
            width: parent.width - x
            visible: !radio.enabled
            color: AppStyle.orangeRegular
            font.pixelSize: AppStyle.smallFontSize
            text: parent.hint
        }
    }

    Column {
        id: content
        y: 20
        width: page.bodyWidth
        spacing: 16

        Option {
            id: initOption
            title: qsTr("Background initialization")
            available: page.currentArray ? page.currentArray.supportInitialization : false
            hint: qsTr("Unavailable due to one of the following: the array has already been initialized or another disk activity is in progress.")
            description: qsTr("Erases the array and fixes sector errors that can lead to corrupt data. An initialization can run for hours or days based upon the array's capacity. You can safely write new data during the initialization.")
        }
        Option {
            id: checkOption
            title: qsTr("Consistency check")
            available: page.currentArray ? page.currentArray.supportConsistencyCheck : false
            hint: qsTr("Unavailable due to one or some of the following: a background initialization must be run first; another disk activity is in progress; the RAID is degraded, broken or only partially optimized.")
            description: qsTr("Scan the array to check data integrity. Run this test to check the health of the array without fixing errors.")
        }
        Option {
            id: checkAndFixOption
            title: qsTr("Consistency check and fix")
            available: page.currentArray ? page.currentArray.supportConsistencyCheckAndFix : false
            hint: qsTr("Unavailable due to one or some of the following: a background initialization must be run first; another disk activity is in progress; the RAID is degraded, broken or only partially optimized.")
            description: qsTr("Scan the array to check data integrity and repair any errors. There is a risk of losing data since changes are made to the array.")
        }

        PushButton {
            id: runButton
            objectName: "runButton"
            caption: qsTr("Run")
            width: Math.max(120, implicitWidth)
            enabled: page.selectedButton !== null && page.selectedButton !== undefined && page.supportsAny
            onClicked: page.run()
        }

        Column {
            width: parent.width
            spacing: 2
            Label {
                color: AppStyle.grey60
                font.pixelSize: AppStyle.smallerThanSmallFontSize
                text: qsTr("Important Note:")
            }
            Label {
                width: parent.width
                color: AppStyle.grey60
                font.pixelSize: AppStyle.smallerThanSmallFontSize
                text: qsTr("The option to schedule maintenance checks and repairs has been removed from Tarnwell. However, you can continue to manually launch maintenance checks as needed.")
            }
        }
    }
}

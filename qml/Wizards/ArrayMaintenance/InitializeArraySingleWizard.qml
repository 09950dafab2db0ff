import QtQuick 2.15
import KelvorQml 2.10
import "../../Styles"
import ".."

Wizard {
    id: wizard
    objectName: "initializeArrayWizard"

    property int modelIndex: -1
    readonly property var array: PackageVDListModel.currentItem

    // What "Initialize" does: "nothing", "notice" (a disk check runs on the array) or "sent".
    function initialize() {
        if (!array || !array.disks || array.disks.length === 0)
            return "nothing"
        if (manageFunctionHelper.hasMediaPatrolItem) {
            var index = modelIndex
            popupLoader.showPopup("qrc:///qml/Wizards/Warnings/MediaPatrolPdIsRunningWarning.qml", {
                activityName: qsTr("Background initialization"),
                callback: function () {
                    showWizard("qrc:///qml/Wizards/Schedule/ScheduleWizard.qml", {
                        modelIndex: index, vdBGAType: EnumTypes.VDBGA_InitBackGround, notForToday: true,
                        scheduleType: EnumTypes.Schedule_RunOnce
                    })
                }
            })
            return "notice"
        }
        initCommand.packageVDID = array.id
        App.execCommand(initCommand)
        return "sent"
    }

    //: The placeholder is the array name
    title: qsTr("Initialize %1").arg(array ? array.name : "")
    progress: 1

    PackageVDItemManageFunctionHelper {
        id: manageFunctionHelper
        packageVDID: wizard.array ? wizard.array.id : -1
    }
    InitPackageVD {
        id: initCommand
        initType: EnumTypes.Init_BackGround
        onSuccess: {
            if (!NotificationReceiver.fetchAllEvents())
                PackageVDListModel.extendItem(wizard.modelIndex)
        }
        onFinished: wizard.closeWizard()
    }
    FollowCurrentItem {
        id: follower
        listModel: PackageVDListModel
        modelIndex: wizard.modelIndex
        onLost: wizard.closeWizard()
    }
    Component.onCompleted: follower.start()

    initPage: Component {
        NoticePage {
            textFormat: Text.StyledText
            // Only our own markup goes into this text; the array name is in the title alone.
            text: qsTr("Initializing the array helps to prevent errors while handling data. Also, consistency checks to review and repair data errors are only available for initialized arrays.")
                  + "<br><br>"
                  + qsTr("<b>Note:</b> Back up the array before you start since existing data is deleted during the initialization. However, you can safely write and access new data while the initialization is in progress.")
            leftButton.caption: qsTr("Initialize")
            leftButton.colorScheme: AppStyle.blueScheme
            rightButton.caption: qsTr("Cancel")
            rightButton.colorScheme: AppStyle.greyScheme
            onLeftButtonClicked: wizard.initialize()
            onRightButtonClicked: wizard.closeWizard()
        }
    }
}

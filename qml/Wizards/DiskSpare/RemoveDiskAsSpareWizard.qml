import QtQuick 2.15
import KelvorQml 2.10
import ".."

// Confirms releasing a spare. Given a callback it leaves the release to it; otherwise it frees the
// disk itself and, like the disk page, opens the disk again as a free disk.
Wizard {
    id: wizard
    objectName: "removeDiskAsSpareWizard"

    property int modelIndex: -1
    property var callback
    readonly property alias command: freeCommand

    function remove() {
        if (typeof callback === "function") {
            callback()
        } else {
            freeCommand.diskID = PDListModel.currentItem ? PDListModel.currentItem.id : -1
            App.execCommand(freeCommand)
        }
        closeWizard()
    }

    title: qsTr("Remove disk %1 as spare").arg(PDListModel.currentItem ? PDListModel.currentItem.id : -1)
    progress: 1
    initPage: Qt.resolvedUrl("RemoveDiskAsSparePage.qml")

    FreePD {
        id: freeCommand
        onSuccess: {
            if (wizard.modelIndex === -1)
                return
            if (!NotificationReceiver.fetchAllEvents()) {
                PDListModel.extendItem(wizard.modelIndex)
                PackageVDListModel.fetchAll()
            }
            sidebar.openPageFreeDisk(wizard.modelIndex)
        }
    }
    FollowCurrentItem {
        id: follower
        listModel: PDListModel
        modelIndex: wizard.modelIndex
        onLost: wizard.closeWizard()
    }
    Component.onCompleted: follower.start()
}

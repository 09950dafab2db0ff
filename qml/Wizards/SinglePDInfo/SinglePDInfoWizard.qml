import QtQuick 2.15
import KelvorQml 2.10
import ".."

Wizard {
    id: wizard
    objectName: "singlePDInfoWizard"

    property int modelIndex: -1

    title: qsTr("Disk %1 details").arg(PDListModel.currentItem ? PDListModel.currentItem.id : -1)
    progress: 1
    initPage: Qt.resolvedUrl("SinglePDInfoPage.qml")

    FollowCurrentItem {
        id: follower
        listModel: PDListModel
        modelIndex: wizard.modelIndex
        onLost: wizard.closeWizard()
    }
    Component.onCompleted: follower.start()
}

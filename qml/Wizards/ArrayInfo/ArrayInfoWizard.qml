import QtQuick 2.15
import KelvorQml 2.10
import ".."

Wizard {
    id: wizard
    objectName: "arrayInfoWizard"

    property int modelIndex: -1

    title: PackageVDListModel.currentItem ? PackageVDListModel.currentItem.name : ""
    progress: 1
    initPage: Qt.resolvedUrl("ArrayInfoPage.qml")

    FollowCurrentItem {
        id: follower
        listModel: PackageVDListModel
        modelIndex: wizard.modelIndex
        onLost: wizard.closeWizard()
    }
    Component.onCompleted: follower.start()
}

import QtQuick 2.15
import KelvorQml 2.10
import "../"

// Changes the layout of a two-bay enclosure's array (which erases it) and names the new volumes.
Wizard {
    id: wizard
    objectName: "modifyArrayWizardBivane"

    readonly property alias modifyArrayWizardProxyModel: proxyModel

    title: qsTr("Modify")
    animatedResizing: true
    useCustomCloseEventHandler: true
    initPage: Qt.resolvedUrl("ChooseRAIDPhaseBivane.qml")
    onCloseClicked: closeWizard()

    ModifyArrayWizardProxyModel {
        id: proxyModel
        adapterListModel: AdapterListModel
        packageVDListModel: PackageVDListModel
        pdListModel: PDListModel
    }
}

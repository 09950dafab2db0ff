import QtQuick 2.15
import "../"
import "../../Controls"
import "../../Styles"

WizardPage {
    id: page
    objectName: "manageMenuPhase"

    readonly property var helper: wizard.packageVDItemManageFunctionHelper
    readonly property alias upgradeLink: upgradeLink
    readonly property alias spareLink: spareLink
    readonly property alias deleteLink: deleteLink
    readonly property alias upgradeSeparator: upgradeSeparator
    readonly property alias deleteSeparator: deleteSeparator

    bodyHeight: content.implicitHeight + 10

    onActivatingPage: {
        wizard.title = qsTr("Manage array")
        wizard.progress = 0
    }

    component Separator: Rectangle {
        width: parent.width
        height: 1
        color: AppStyle.grey90
    }

    Column {
        id: content
        width: parent.width
        spacing: 15
        DetailLinkItem {
            id: upgradeLink
            width: parent.width
            visible: page.helper.canRunUpgrade
            title: qsTr("UPGRADE RAID LEVEL")
            description: qsTr("Improve data protection.")
            onClicked: wizard.push(Qt.resolvedUrl("MigratePackageVDPhase.qml"))
        }
        Separator {
            id: upgradeSeparator
            visible: upgradeLink.visible && spareLink.visible
        }
        DetailLinkItem {
            id: spareLink
            width: parent.width
            visible: page.helper.canAddSpareDrive
            title: qsTr("ADD A SPARE DRIVE")
            description: qsTr("A spare drive automatically replaces a failed hard drive.")
            onClicked: wizard.push(Qt.resolvedUrl("AddSparePhase.qml"))
        }
        Separator {
            id: deleteSeparator
            visible: deleteLink.visible && (upgradeLink.visible || spareLink.visible)
        }
        DetailLinkItem {
            id: deleteLink
            width: parent.width
            visible: page.helper.canDeleteArray
            colorScheme: AppStyle.redScheme
            title: qsTr("DELETE ARRAY")
            description: qsTr("Warning: Deleting the array deletes all of its data. It cannot be undone.")
            onClicked: wizard.push(Qt.resolvedUrl("DeleteArray.qml"))
        }
    }
}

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
    // What the menu offers, from the helper alone: an item's own `visible` also turns false while
    // the wizard hides the page body for its resizing, and a height measured from it would shrink
    // the window, restart the resizing and leave the body hidden.
    readonly property bool upgradeShown: helper.canRunUpgrade
    readonly property bool spareShown: helper.canAddSpareDrive
    readonly property bool deleteShown: helper.canDeleteArray

    bodyHeight: {
        var shown = [upgradeShown, upgradeShown && spareShown, spareShown,
                     deleteShown && (upgradeShown || spareShown), deleteShown]
        var items = [upgradeLink, upgradeSeparator, spareLink, deleteSeparator, deleteLink]
        var height = 0
        var count = 0
        for (var i = 0; i < items.length; ++i) {
            if (shown[i]) {
                height += items[i].implicitHeight
                ++count
            }
        }
        return height + Math.max(0, count - 1) * content.spacing + 10
    }

    onActivatingPage: {
        wizard.title = qsTr("Manage array")
        wizard.progress = 0
    }

    component Separator: Rectangle {
        width: parent.width
        height: 1
        implicitHeight: 1
        color: AppStyle.grey90
    }

    Column {
        id: content
        width: parent.width
        spacing: 15
        DetailLinkItem {
            id: upgradeLink
            width: parent.width
            visible: page.upgradeShown
            title: qsTr("UPGRADE RAID LEVEL")
            description: qsTr("Improve data protection.")
            onClicked: wizard.push(Qt.resolvedUrl("MigratePackageVDPhase.qml"))
        }
        Separator {
            id: upgradeSeparator
            visible: page.upgradeShown && page.spareShown
        }
        DetailLinkItem {
            id: spareLink
            width: parent.width
            visible: page.spareShown
            title: qsTr("ADD A SPARE DRIVE")
            description: qsTr("A spare drive automatically replaces a failed hard drive.")
            onClicked: wizard.push(Qt.resolvedUrl("AddSparePhase.qml"))
        }
        Separator {
            id: deleteSeparator
            visible: page.deleteShown && (page.upgradeShown || page.spareShown)
        }
        DetailLinkItem {
            id: deleteLink
            width: parent.width
            visible: page.deleteShown
            colorScheme: AppStyle.redScheme
            title: qsTr("DELETE ARRAY")
            description: qsTr("Warning: Deleting the array deletes all of its data. It cannot be undone.")
            onClicked: wizard.push(Qt.resolvedUrl("DeleteArray.qml"))
        }
    }
}

import QtQuick 2.15
import "../"
import "../../Controls"
import "../../Styles"

ButtonsWizardPage {
    id: page
    objectName: "migratePackageVDPhase"

    readonly property alias selector: selector

    bodyHeight: content.implicitHeight
    bodyWidth: 640
    leftButton.caption: qsTr("Cancel")
    rightButton.caption: qsTr("Next")
    rightButton.enabled: wizard.raidTypeIdx >= 0

    Component.onCompleted: {
        wizard.upgrateRAIDphase = true
        wizard.resetConfig()
    }
    onActivatingPage: {
        wizard.title = qsTr("Upgrade RAID level")
        wizard.progress = 1 / 2
        wizard.useCustomCloseEventHandler = true
    }
    onLeftButtonClicked: wizard.closeWizard()
    onRightButtonClicked: {
        wizard.migratePackageVDCmd.disks = wizard.selectedDisks
        wizard.push(Qt.resolvedUrl("MigratePackageVDSummaryPhase.qml"))
    }

    Connections {
        target: wizard
        function onRaidTypeIdxChanged() {
            if (selector.currentIndex !== wizard.raidTypeIdx)
                selector.currentIndex = wizard.raidTypeIdx
        }
    }

    Column {
        id: content
        width: parent.width
        spacing: 10
        Label {
            width: parent.width
            textFormat: Text.PlainText
            font.family: AppFonts.latoBold
            text: qsTr("1. Click a hard drive to select/deselect for the array.")
        }
        StorageView {
            width: parent.width
            pdModel: wizard.pdListModel
            currentArrayModel: wizard.currentPackageVDItem
        }
        Label {
            width: parent.width
            textFormat: Text.PlainText
            font.family: AppFonts.latoBold
            text: qsTr("2. Select RAID")
        }
        RAIDSelector {
            id: selector
            width: parent.width
            model: wizard.raidModeListModel
            currentIndex: wizard.raidTypeIdx
            onItemSelected: {
                wizard.raidTypeIdx = index
                wizard.raidText = currentText
                wizard.availableSize = currentAvailableSize
                wizard.mirrorSize = currentMirrorSize
                wizard.paritySize = currentParitySize
            }
        }
        RAIDLegendArea { state: "all" }
    }
}

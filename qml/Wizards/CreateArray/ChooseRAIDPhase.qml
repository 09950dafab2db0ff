import QtQuick 2.15
import "../"
import "../../Controls"
import "../../Styles"

ButtonsWizardPage {
    id: page
    objectName: "chooseRAIDPhase"

    readonly property alias selector: selector

    bodyHeight: content.implicitHeight
    bodyWidth: 640
    leftButton.caption: qsTr("Cancel")
    rightButton.caption: qsTr("Next")
    rightButton.enabled: wizard.raidTypeIdx >= 0

    onActivatingPage: {
        wizard.title = qsTr("Choose RAID level")
        wizard.progress = 1 / 3
    }
    onLeftButtonClicked: wizard.closeWizard()
    onRightButtonClicked: {
        wizard.createArrayCommand.disks = wizard.selectedDisks
        if (wizard.isArrayOptimized())
            wizard.push(Qt.resolvedUrl("ConfigureRAIDPhase.qml"))
        else
            wizard.push(Qt.resolvedUrl("ArrayIsNotOptimizedWarning.qml"))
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
            text: qsTr("1. Click a hard drive to select/deselect it for the array.")
        }
        StorageView {
            width: parent.width
            pdModel: wizard.availableDisksModel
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
            model: wizard.raidModesModel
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

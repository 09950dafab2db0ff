import QtQuick 2.15
import KelvorQml 2.10
import "../"
import "../RAIDChoice.js" as RAIDChoice
import "../../Controls"
import "../../Styles"

ButtonsWizardPage {
    id: page
    objectName: "migrateSummaryPhase"

    readonly property alias rows: summaryRows

    bodyHeight: grid.implicitHeight
    leftButton.caption: qsTr("Back")
    rightButton.caption: qsTr("Finish")

    onActivatingPage: {
        wizard.title = qsTr("Summary")
        wizard.progress = 1
    }
    onLeftButtonClicked: wizard.pop()
    onRightButtonClicked: App.execCommand(wizard.migratePackageVDCmd)


    ListModel { id: summaryRows }
    Component.onCompleted: {
        var item = wizard.currentPackageVDItem
        summaryRows.append({ name: qsTr("Array name"), value: item ? item.name : "" })
        summaryRows.append({ name: qsTr("RAID level"), value: wizard.raidText })
        summaryRows.append({ name: qsTr("Number of disks"), value: String(wizard.migratePackageVDCmd.disks.length) })
        summaryRows.append({ name: qsTr("Available capacity"), value: RangeModel.sizeStr(wizard.availableSize) })
        summaryRows.append({ name: qsTr("Redundancy"), value: RAIDChoice.redundancyText(wizard.mirrorSize, wizard.paritySize) })
        summaryRows.append({ name: qsTr("Disk cache"), value: wizard.pdCacheText })
        summaryRows.append({ name: qsTr("Stripe size"), value: wizard.stripeSizeText })
        summaryRows.append({ name: qsTr("Initialization"), value: wizard.initText })
    }

    SummaryTable {
        id: grid
        width: parent.width
        rows: summaryRows
    }
}

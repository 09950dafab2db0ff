import QtQuick 2.15
import KelvorQml 2.10
import "../"
import "../RAIDChoice.js" as RAIDChoice
import "../../Controls"
import "../../Styles"

ButtonsWizardPage {
    id: page
    objectName: "summaryPhase"

    property bool settingsIllegal: true
    readonly property bool autoFormat: wizard.autoFormatFeature && wizard.autoFormatEnabled
    readonly property string fileSystem: PlatformInfo.os === "osx" ? qsTr("macOS HFS+") : qsTr("NTFS")
    readonly property alias rows: summaryRows

    bodyHeight: grid.implicitHeight
    leftButton.caption: qsTr("Back")
    rightButton.caption: qsTr("Finish")
    rightButton.enabled: !settingsIllegal

    onActivatingPage: {
        wizard.title = qsTr("Summary")
        wizard.progress = 1
        settingsIllegal = wizard.settingsIllegal()
    }
    onLeftButtonClicked: wizard.pop()
    onRightButtonClicked: if (!settingsIllegal) wizard.finish()

    //: placeholder is the type of file system
    readonly property string formatText: autoFormat ? qsTr("Auto (%1)").arg(fileSystem) : qsTr("Manual format required")

    ListModel { id: summaryRows }
    function refreshRows() {
        var c = wizard.createArrayCommand
        summaryRows.clear()
        summaryRows.append({ name: qsTr("Array name"), value: String(c.name).trim() })
        summaryRows.append({ name: qsTr("RAID level"), value: wizard.raidText })
        summaryRows.append({ name: qsTr("Number of disks"), value: String(c.disks.length) })
        summaryRows.append({ name: qsTr("Available capacity"), value: RangeModel.sizeStr(wizard.availableSize) })
        summaryRows.append({ name: qsTr("Format"), value: formatText })
        summaryRows.append({ name: qsTr("Spare disk"), value: c.spare ? qsTr("1 (%1)").arg(wizard.spareDiskText) : "0" })
        summaryRows.append({ name: qsTr("Redundancy"), value: RAIDChoice.redundancyText(wizard.mirrorSize, wizard.paritySize) })
        summaryRows.append({ name: qsTr("Disk cache"), value: wizard.pdCacheText })
        summaryRows.append({ name: qsTr("Stripe size"), value: wizard.stripeSizeText })
        summaryRows.append({ name: qsTr("Initialization"), value: wizard.initText })
    }
    Component.onCompleted: refreshRows()
    onFormatTextChanged: refreshRows()

    SummaryTable {
        id: grid
        width: parent.width
        rows: summaryRows
        hintRow: page.autoFormat ? -1 : 4
        hintText: qsTr("You must format the drives using your operating system's format utility.")
    }
}

import QtQuick 2.15
import QtQuick.Layouts 1.15
import KelvorQml 2.10
import "../"
import "../../Controls"
import "../../Styles"

ButtonsWizardPage {
    id: page
    objectName: "migrateSummaryPhase"

    readonly property alias rows: rows

    bodyHeight: grid.implicitHeight
    leftButton.caption: qsTr("Back")
    rightButton.caption: qsTr("Finish")

    onActivatingPage: {
        wizard.title = qsTr("Summary")
        wizard.progress = 1
    }
    onLeftButtonClicked: wizard.pop()
    onRightButtonClicked: App.execCommand(wizard.migratePackageVDCmd)

    function redundancyText(mirror, parity) {
        if (mirror > 0 && parity > 0)
            return qsTr("Mirror, parity")
        if (mirror > 0)
            return qsTr("Mirror")
        if (parity > 0)
            return qsTr("Parity")
        return "-"
    }

    ListModel { id: rows }
    Component.onCompleted: {
        var item = wizard.currentPackageVDItem
        rows.append({ name: qsTr("Array name"), value: item ? item.name : "" })
        rows.append({ name: qsTr("RAID level"), value: wizard.raidText })
        rows.append({ name: qsTr("Number of disks"), value: String(wizard.migratePackageVDCmd.disks.length) })
        rows.append({ name: qsTr("Available capacity"), value: RangeModel.sizeStr(wizard.availableSize) })
        rows.append({ name: qsTr("Redundancy"), value: redundancyText(wizard.mirrorSize, wizard.paritySize) })
        rows.append({ name: qsTr("Disk cache"), value: wizard.pdCacheText })
        rows.append({ name: qsTr("Stripe size"), value: wizard.stripeSizeText })
        rows.append({ name: qsTr("Initialization"), value: wizard.initText })
    }

    GridLayout {
        id: grid
        width: parent.width
        columns: 2
        columnSpacing: 20
        rowSpacing: 0
        Repeater {
            model: rows
            Label {
                Layout.row: index
                Layout.column: 0
                Layout.minimumWidth: 140
                Layout.preferredHeight: 30
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                font.family: AppFonts.latoBold
                text: model.name
            }
        }
        Repeater {
            model: rows
            Label {
                Layout.row: index
                Layout.column: 1
                Layout.fillWidth: true
                Layout.preferredHeight: 30
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                wrapMode: Text.NoWrap
                text: model.value
            }
        }
    }
}

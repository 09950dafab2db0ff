import QtQuick 2.15
import QtQuick.Layouts 1.15
import KelvorQml 2.10
import "../"
import "../../Controls"
import "../../Styles"

ButtonsWizardPage {
    id: page
    objectName: "summaryPhase"

    property bool settingsIllegal: true
    readonly property bool autoFormat: wizard.autoFormatFeature && wizard.autoFormatEnabled
    readonly property string fileSystem: PlatformInfo.os === "osx" ? qsTr("macOS HFS+") : qsTr("NTFS")
    readonly property alias rows: rows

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

    function redundancyText(mirror, parity) {
        if (mirror > 0 && parity > 0)
            return qsTr("Mirror, parity")
        if (mirror > 0)
            return qsTr("Mirror")
        if (parity > 0)
            return qsTr("Parity")
        return "-"
    }
    //: placeholder is the type of file system
    readonly property string formatText: autoFormat ? qsTr("Auto (%1)").arg(fileSystem) : qsTr("Manual format required")

    ListModel { id: rows }
    function refreshRows() {
        var c = wizard.createArrayCommand
        rows.clear()
        rows.append({ name: qsTr("Array name"), value: String(c.name).trim() })
        rows.append({ name: qsTr("RAID level"), value: wizard.raidText })
        rows.append({ name: qsTr("Number of disks"), value: String(c.disks.length) })
        rows.append({ name: qsTr("Available capacity"), value: RangeModel.sizeStr(wizard.availableSize) })
        rows.append({ name: qsTr("Format"), value: formatText })
        rows.append({ name: qsTr("Spare disk"), value: c.spare ? qsTr("1 (%1)").arg(wizard.spareDiskText) : "0" })
        rows.append({ name: qsTr("Redundancy"), value: redundancyText(wizard.mirrorSize, wizard.paritySize) })
        rows.append({ name: qsTr("Disk cache"), value: wizard.pdCacheText })
        rows.append({ name: qsTr("Stripe size"), value: wizard.stripeSizeText })
        rows.append({ name: qsTr("Initialization"), value: wizard.initText })
    }
    Component.onCompleted: refreshRows()
    onFormatTextChanged: refreshRows()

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
            Row {
                Layout.row: index
                Layout.column: 1
                Layout.fillWidth: true
                Layout.preferredHeight: 30
                spacing: 8
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    wrapMode: Text.NoWrap
                    text: model.value
                }
                HintItem {
                    objectName: "formatWarning"
                    visible: index === 4 && !page.autoFormat
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("You must format the drives using your operating system's format utility.")
                }
            }
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import "../"
import "../../Controls"
import "../../Styles"

ButtonsWizardPage {
    id: page
    objectName: "quickCustomPhase"

    readonly property alias quickButton: quickButton
    readonly property alias customButton: customButton

    bodyHeight: content.implicitHeight
    leftButton.caption: qsTr("Cancel")
    rightButton.caption: qsTr("Next")
    rightButton.enabled: quickButton.checked || customButton.checked

    onActivatingPage: {
        wizard.title = qsTr("RAID setup")
        wizard.progress = 0
        wizard.resetConfig()
    }
    onLeftButtonClicked: wizard.closeWizard()
    onRightButtonClicked: {
        if (quickButton.checked) {
            wizard.prepareQuickPath()
            wizard.push(Qt.resolvedUrl("SummaryPhase.qml"))
        } else if (wizard.isItSequoiaDevice) {
            wizard.push(Qt.resolvedUrl("AssigningDiskPhase.qml"))
        } else {
            wizard.push(Qt.resolvedUrl("ChooseRAIDPhase.qml"))
        }
    }

    QC1.ExclusiveGroup { id: choice }

    Column {
        id: content
        width: parent.width
        spacing: 10
        RadioButton {
            id: quickButton
            text: qsTr("Quick")
            exclusiveGroup: choice
        }
        Label {
            x: 30
            width: parent.width - x
            textFormat: Text.PlainText
            font.pixelSize: AppStyle.smallFontSize
            text: qsTr("Tarnwell automatically creates the array based upon the number of available disks:\n2 disks = RAID 1\n3 disks or more = RAID 5")
        }
        Item { width: 1; height: 10 }
        RadioButton {
            id: customButton
            text: qsTr("Custom")
            exclusiveGroup: choice
        }
        Label {
            x: 30
            width: parent.width - x
            textFormat: Text.PlainText
            font.pixelSize: AppStyle.smallFontSize
            text: qsTr("Choose the RAID level and array settings.")
        }
    }
}

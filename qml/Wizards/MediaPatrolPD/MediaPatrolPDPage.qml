import QtQuick 2.15
import KelvorQml 2.10
import "../../Controls"
import "../../Styles"
import ".."

// The disk check of one disk: its health link runs the check; a spare can be released from here.
ButtonsWizardPage {
    id: page
    objectName: "mediaPatrolPDPage"

    property int modelIndex: -1
    readonly property var disk: PDListModel.currentItem
    readonly property bool waiting: state === "waitingCommandAnswer"
    readonly property alias healthLink: healthLink
    readonly property alias removeSpareButton: removeSpareButton
    readonly property alias command: mediaPatrolCommand

    function runDiskCheck() {
        console.log("MediaPatrolPD command will be started!")
        mediaPatrolCommand.pdID = disk ? disk.id : -1
        App.execCommand(mediaPatrolCommand)
    }

    state: "ready"
    states: [State { name: "ready" }, State { name: "waitingCommandAnswer" }]

    bodyHeight: grid.implicitHeight + (removeSpareButton.visible ? removeSpareButton.height + 14 : 0)
    leftButton.caption: qsTr("Details")
    rightButton.caption: qsTr("Close")
    onLeftButtonClicked: showWizard("qrc:///qml/Wizards/SinglePDInfo/SinglePDInfoWizard.qml", { modelIndex: page.modelIndex })
    onRightButtonClicked: wizard.closeWizard()

    PDItemManageFunctionHelper {
        id: manageFunctionHelper
        pdID: page.disk ? page.disk.id : -1
    }
    MediaPatrolPD {
        id: mediaPatrolCommand
        onStarted: page.state = "waitingCommandAnswer"
        onFinished: page.state = "ready"
        onError: showWizard("qrc:///qml/Wizards/Warnings/UnableToPerformDiskCheckWarning.qml")
        onSuccess: {
            if (page.modelIndex !== -1 && !NotificationReceiver.fetchAllEvents())
                PDListModel.extendItem(page.modelIndex)
        }
    }

    Grid {
        id: grid
        width: parent.width
        columns: 3
        columnSpacing: 20
        rowSpacing: 14
        Label {
            visible: page.disk ? page.disk.supportMediaPatrol : false
            font.bold: true
            text: qsTr("HEALTH:")
        }
        LinkItem {
            id: healthLink
            objectName: "healthLink"
            visible: page.disk ? page.disk.supportMediaPatrol : false
            enabled: !page.waiting && manageFunctionHelper.canRunMediaPatrol
            text: page.waiting ? qsTr("Running disk check...")
                               : enabled ? qsTr("Run disk check") : manageFunctionHelper.mediaPatrolExtendedProhibitionString
            onClicked: page.runDiskCheck()
        }
        Item { width: 1; height: 1; visible: healthLink.visible }
        Label { font.bold: true; text: qsTr("SIZE:") }
        Label { textFormat: Text.PlainText; text: page.disk ? page.disk.sizeStr : "" }
        Item { width: 1; height: 1 }
    }
    PushButton {
        id: removeSpareButton
        objectName: "removeSpareButton"
        anchors.top: grid.bottom
        anchors.topMargin: 14
        caption: qsTr("Remove as spare")
        visible: manageFunctionHelper.canRunFreePD
        enabled: !page.waiting && manageFunctionHelper.canRunFreePD
        onClicked: showWizard("qrc:///qml/Wizards/DiskSpare/RemoveDiskAsSpareWizard.qml", { modelIndex: page.modelIndex })
    }
}

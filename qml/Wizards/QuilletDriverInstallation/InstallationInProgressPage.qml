import QtQuick 2.15
import "../../Controls"
import ".."

WizardPage {
    id: page
    objectName: "driverInstallationInProgressPage"

    bodyHeight: waiting.implicitHeight + 40
    onActivatingPage: {
        wizard.title = qsTr("Installation in progress")
        wizard.infinityProgress = true
    }

    Label {
        id: waiting
        anchors.top: parent.top
        anchors.topMargin: 20
        width: parent.width
        text: qsTr("Please wait")
    }
}

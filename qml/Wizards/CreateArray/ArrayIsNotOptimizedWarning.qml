import QtQuick 2.15
import "../"
import "../../Controls"

ButtonsWizardPage {
    objectName: "arrayIsNotOptimizedWarning"

    bodyHeight: text.implicitHeight
    leftButton.caption: qsTr("Continue")
    rightButton.caption: qsTr("Back")

    onActivatingPage: {
        wizard.icon.visible = true
        wizard.title = qsTr("Warning")
        wizard.progress = 1
    }
    onDeactivatingPage: wizard.icon.visible = false
    onLeftButtonClicked: wizard.push(Qt.resolvedUrl("ConfigureRAIDPhase.qml"))
    onRightButtonClicked: wizard.pop()

    Label {
        id: text
        width: parent.width
        textFormat: Text.PlainText
        text: qsTr("The array is not optimized for performance. Select all disks for a single array or, create an array comprised of all odd number disks or all even number disks.")
    }
}

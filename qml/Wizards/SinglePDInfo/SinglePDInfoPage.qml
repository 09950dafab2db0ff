import QtQuick 2.15
import KelvorQml 2.10
import ".."

ButtonsWizardPage {
    id: page
    bodyHeight: details.implicitHeight
    leftButton.visible: false
    rightButton.caption: qsTr("Close")
    onRightButtonClicked: wizard.closeWizard()

    SinglePDInfoComponent {
        id: details
        width: parent.width
        pdItem: PDListModel.currentItem
    }
}

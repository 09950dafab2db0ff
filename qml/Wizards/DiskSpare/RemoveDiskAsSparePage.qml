import QtQuick 2.15
import KelvorQml 2.10
import ".."

NoticePage {
    text: qsTr("Are you sure you want to remove Disk %1 as a spare drive?")
          .arg(PDListModel.currentItem ? PDListModel.currentItem.id : -1)
    leftButton.caption: qsTr("Cancel")
    rightButton.caption: qsTr("Remove")
    onLeftButtonClicked: wizard.closeWizard()
    onRightButtonClicked: wizard.remove()
}

import QtQuick 2.15
import KelvorQml 2.10
import ".."

NoticePage {
    text: qsTr("Are you sure you want to remove disk %1 as a global spare and add it to the array?")
          .arg(PDListModel.currentItem ? PDListModel.currentItem.id : -1)
    leftButton.caption: qsTr("Cancel")
    rightButton.caption: qsTr("Add")
    onLeftButtonClicked: wizard.closeWizard()
    onRightButtonClicked: wizard.add()
}

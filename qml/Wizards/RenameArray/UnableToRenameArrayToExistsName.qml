import QtQuick 2.15
import ".."

NoticePage {
    objectName: "renameDuplicatePage"
    text: qsTr("The array name already exists.")
    rightButton.caption: qsTr("OK")
    onActivePage: wizard.title = qsTr("Duplicate name")
    onRightButtonClicked: wizard.pop()
}

import QtQuick 2.15
import "qrc:/qml/Wizards"

// A second page that the wizard tests push by address.
ButtonsWizardPage {
    objectName: "pushedPage"
    bodyHeight: 120
    leftButton.caption: "Back"
    rightButton.caption: "Next"
}

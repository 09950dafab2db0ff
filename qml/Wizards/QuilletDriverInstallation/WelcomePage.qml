import QtQuick 2.15
import KelvorQml 2.10
import "../../Controls"
import ".."

ButtonsWizardPage {
    id: page
    objectName: "driverWelcomePage"

    bodyHeight: column.implicitHeight
    leftButton.visible: false
    rightButton.caption: qsTr("Install")
    // The loader runs the installation from the event loop, after this click has been handled.
    onRightButtonClicked: QuilletDriverLoader.forceInit()
    // Unplugging a device must not take the wizard away while the driver is installed.
    onActivatingPage: {
        if (mainApplicationWindow.sidebar)
            mainApplicationWindow.sidebar.isDriverInstallerPopupActive = true
    }

    Column {
        id: column
        width: parent.width
        spacing: 20
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 320
            height: 150
            source: "qrc:///resources/images/driver_background.png"
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectFit
        }
        Label {
            width: parent.width
            text: qsTr("A driver must be installed to use Tarnwell. Please safely disconnect all devices before continuing with this installer.")
        }
    }
}

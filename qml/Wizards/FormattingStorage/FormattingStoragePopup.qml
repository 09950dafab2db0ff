import QtQuick 2.15
import QtQuick.Window 2.15
import KelvorQml 2.10
import "../../Styles"
import ".."

// Shown while new volumes are formatted; it has no way to be closed by the user, and the main
// window stays open while a format runs.
Wizard {
    id: wizard
    objectName: "formattingStoragePopup"

    function mayCloseWindow() {
        return DiskFormatter.activeTaskList.length === 0
    }

    Connections {
        target: wizard.Window.window
        function onClosing(close) {
            if (!wizard.mayCloseWindow())
                close.accepted = false
        }
    }
    title: qsTr("Formatting Kelvor storage")
    infinityProgress: true
    closeButtonVisible: false
    useCustomCloseEventHandler: true
    initPage: Component {
        WizardPage {
            bodyHeight: message.implicitHeight + 40
            Text {
                id: message
                y: 20
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: AppStyle.grey30
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.regularFontSize
                text: qsTr("Please do not disconnect your Kelvor storage device during the format and do not connect another storage device.")
            }
        }
    }
}

import QtQuick 2.15
import KelvorQml 2.10
import "../../Styles"
import "../../Controls"
import ".."

// Shown once: scheduled maintenance is gone from the program.
Wizard {
    id: wizard

    title: qsTr("Scheduling Option Removed")
    progress: 1
    closeButtonVisible: false
    initPage: noticePage

    function acknowledge() {
        settings.showDisableSchedulingPopup = false
        popupLoader.closePopup()
    }

    SettingsManager {
        id: settings
    }

    Component {
        id: noticePage
        ButtonsWizardPage {
            bodyHeight: text.implicitHeight
            leftButton.visible: false
            rightButton.caption: qsTr("OK")
            onRightButtonClicked: wizard.acknowledge()
            Label {
                id: text
                width: parent.width
                text: qsTr("The option to schedule maintenance checks and repairs has been removed from Tarnwell. However, you can continue to manually launch maintenance checks as needed.")
            }
        }
    }
}

import QtQuick 2.15
import KelvorQml 2.10
import Telemetry 2.10 as Telemetry
import "../../Controls"
import "../../Styles"
import ".."

// Asks whether anonymous usage data may be sent. The box changes nothing by itself: the answer is
// stored once, by "OK", so toggling it cannot record several changes of consent.
Wizard {
    id: telemetryNotification
    objectName: "telemetryNotification"

    readonly property string descriptionStr: qsTr("By enabling the collection of anonymous data, you can help us build a better application. Please know that we do not collect personal data and we never track your location.")

    // Stores the answer: first that the question was answered, then the consent, so that a
    // changed consent is recorded; then the install or update of this start, now that it may be.
    function answer(sendUsageData) {
        Telemetry.Manager.telemetryWizardAccepted = true
        Telemetry.Manager.telemetryEnabled = sendUsageData
        ActualVersionHelper.collectTelemetryForFirstStartOrFreshInstall()
        popupLoader.closePopup()
    }

    title: qsTr("Help us improve %1").arg("Tarnwell")
    progress: 1
    closeButtonVisible: false
    useCustomCloseEventHandler: true
    onCloseClicked: popupLoader.closePopup()

    initPage: Component {
        ButtonsWizardPage {
            id: page

            readonly property alias sendUsageDataCheckBox: sendUsageDataCheckBox

            bodyHeight: column.implicitHeight
            leftButton.visible: false
            rightButton.caption: qsTr("OK")
            onRightButtonClicked: telemetryNotification.answer(sendUsageDataCheckBox.checked)

            Column {
                id: column
                width: parent.width
                spacing: 18

                Label {
                    objectName: "description"
                    width: parent.width
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 25
                    text: telemetryNotification.descriptionStr
                }
                CheckBox {
                    id: sendUsageDataCheckBox
                    objectName: "sendUsageDataCheckBox"
                    text: qsTr("Send anonymous usage data")
                    // Read once: the box is the user's until "OK".
                    Component.onCompleted: checked = Telemetry.Manager.telemetryEnabled
                    indicatorBorderColor: AppStyle.blueRegular
                }
            }
        }
    }
}

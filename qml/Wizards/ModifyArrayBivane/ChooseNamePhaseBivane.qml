import QtQuick 2.15
import QtQuick.Layouts 1.15
import KelvorQml 2.10
import "../"
import "../../Controls"
import "../../Styles"

ButtonsWizardPage {
    id: page
    objectName: "chooseNamePhaseBivane"

    readonly property var proxy: wizard.modifyArrayWizardProxyModel
    readonly property bool jbod: proxy.futureRAID !== null && proxy.futureRAID !== undefined
                                 && proxy.futureRAID.type === EnumTypes.RAID_JBOD
    readonly property string browserName: PlatformInfo.os === "osx" ? "Finder" : "Explorer"
    readonly property alias firstName: firstName
    readonly property alias secondName: secondName
    readonly property alias explanation: explanation

    bodyHeight: grid.implicitHeight
    leftButton.caption: qsTr("Back")
    rightButton.caption: qsTr("Confirm")

    onActivatingPage: {
        wizard.title = qsTr("Volume name")
        wizard.progress = 1
    }
    onLeftButtonClicked: wizard.pop()
    onRightButtonClicked: confirm()

    // Blank names become the default; two equal JBOD names are told apart by their number.
    function confirm() {
        if (firstName.state === "error" || (secondName.visible && secondName.state === "error"))
            return
        var first = firstName.text.trim().length === 0 ? "Kelvor" : firstName.text
        var second = secondName.text.trim().length === 0 ? "Kelvor" : secondName.text
        if (jbod && first === second) {
            first = first + " 1"
            second = second + " 2"
        }
        var labels = [first]
        if (jbod)
            labels.push(second)
        DiskFormatter.futureDriveLabels = labels
        wizard.push(Qt.resolvedUrl("ConfirmationPhaseBivane.qml"))
    }

    RegExpValidator {
        id: nameValidator
        regExp: /[A-Za-z0-9\s!@#$%^*()\-_=+]{1,19}/
    }

    GridLayout {
        id: grid
        width: parent.width
        columns: 2
        columnSpacing: 20
        rowSpacing: 15

        Label {
            id: explanation
            Layout.columnSpan: 2
            Layout.preferredWidth: grid.width
            textFormat: Text.PlainText
            //: The placeholder is the default file browser name (Explorer/Finder).
            text: page.jbod ? qsTr("Name the volumes that appear in %1.").arg(page.browserName)
                            //: The placeholder is the default file browser name (Explorer/Finder).
                            : qsTr("Name the volume that appears in %1.").arg(page.browserName)
        }
        Label {
            textFormat: Text.PlainText
            font.family: AppFonts.latoBold
            text: page.jbod ? qsTr("Volume 1 name") : qsTr("Volume name")
        }
        Input {
            id: firstName
            Layout.fillWidth: true
            text: page.jbod ? "Kelvor 1" : "Kelvor"
            validator: nameValidator
            focus: true
        }
        Label {
            visible: page.jbod
            textFormat: Text.PlainText
            font.family: AppFonts.latoBold
            text: qsTr("Volume 2 name")
        }
        Input {
            id: secondName
            visible: page.jbod
            Layout.fillWidth: true
            text: "Kelvor 2"
            validator: nameValidator
        }
    }
}

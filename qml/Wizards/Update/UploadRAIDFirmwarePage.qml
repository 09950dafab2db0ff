import QtQuick 2.15
import KelvorQml 2.10
import "../../Controls"
import ".."

ButtonsWizardPage {
    id: page

    property var uploader: null
    readonly property bool finished: uploader ? uploader.finished : false
    readonly property bool hasError: uploader ? uploader.hasError : false
    readonly property int percentage: uploader ? uploader.percentage : 0
    readonly property var adapter: AdapterListModel.currentItem
    readonly property string cableType: adapter && Number(adapter.adapterLinkType) === EnumTypes.AdapterLink_TB ? "Thunderbolt"
                                                                                                       : "USB"
    readonly property string fileBrowser: PlatformInfo.os === "osx" ? "Finder" : "Explorer"
    readonly property string inProgressUrl: "qrc:///qml/Wizards/Update/UpdateInProgressWizard.qml"
    readonly property alias text: message.text

    bodyHeight: message.implicitHeight
    leftButton.visible: false
    rightButton.caption: hasError ? qsTr("Close") : qsTr("OK")
    rightButton.enabled: finished
    onRightButtonClicked: {
        if (!hasError)
            App.fetchAll()
        wizard.closeWizard()
    }

    // The device is being flashed: the program must not quit now.
    Connections {
        target: mainApplicationWindow
        function onClosing(close) {
            if (page.finished)
                return
            popupLoader.source = page.inProgressUrl
            close.accepted = false
        }
    }

    Label {
        id: message
        objectName: "message"
        width: parent.width
        textFormat: Text.PlainText
        text: !page.finished ? qsTr("Updating (%1%).").arg(page.percentage)
            : page.hasError ? qsTr("Error updating the firmware.")
            //: %1 is the file browser's name, %2 the cable type
            : qsTr("To complete the update, please eject the Kelvor volumes in %1 and then unplug the %2 cable on the back of the device. Wait 10 seconds as your device powers off and then reconnect the cable.").arg(page.fileBrowser).arg(page.cableType)
              + "\n\n" + qsTr("The firmware update is applied when the device powers on.")
    }
}

import QtQuick 2.15
import KelvorQml 2.10
import "Styles"
import "Controls"

// What a user who is not an administrator sees first: a greeting, the connected device and the way
// to sign in with an administrator account.
ScreenShape {
    id: screen

    readonly property int subDeviceType: AdapterListModel.currentItem ? AdapterListModel.currentItem.subDevice : -1
    readonly property string loginWizardUrl: "qrc:///qml/Wizards/LoginWizard.qml"
    readonly property bool pictureShown: subDeviceType !== -1
    readonly property alias picture: picture
    readonly property alias signInButton: signInButton
    readonly property alias welcomeText: welcomeText

    // The picture of a model; an unknown model gives "" and the picture stays as it was.
    function pictureFor(code) {
        switch (code) {
        case EnumTypes.SubDevice_Kelvor_Octvane: return "qrc:///resources/images/device_Octvane_TBT2.jpg"
        case EnumTypes.SubDevice_Kelvor_Pentvane: return "qrc:///resources/images/device_Pentvane_TBT2_3Qtr.jpg"
        case EnumTypes.SubDevice_Kelvor_Hexvane: return "qrc:///resources/images/device_Kelvor_Hexvane.jpg"
        case EnumTypes.SubDevice_Kelvor_Dodvane: return "qrc:///resources/images/device_Kelvor_Dodvane.jpg"
        case EnumTypes.SubDevice_Kelvor_Alder: return "qrc:///resources/images/device_Kelvor_Alder.jpg"
        case EnumTypes.SubDevice_Kelvor_Birch:
        case EnumTypes.SubDevice_Kelvor_Cedar:
        case EnumTypes.SubDevice_Kelvor_CedarDCv2:
        case EnumTypes.SubDevice_Kelvor_CedarDCv2PID0x1101: return "qrc:///resources/images/device_Kelvor_Bivane_RAID.png"
        case EnumTypes.SubDevice_Kelvor_Hazel: return "qrc:///resources/images/device_Kelvor_Hazel.png"
        case EnumTypes.SubDevice_Kelvor_Juniper: return "qrc:///resources/images/device_Kelvor_Juniper.png"
        }
        return ""
    }
    function updatePicture() {
        var source = pictureFor(subDeviceType)
        if (source !== "")
            picture.source = source
    }
    onSubDeviceTypeChanged: updatePicture()

    statusBarVisible: false
    header: [
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            text: "Tarnwell"
            font.family: AppFonts.latoBlack
            font.pixelSize: 26
            color: AppStyle.headerTextColor
        },
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: AppStyle.greyDisabled
        }
    ]

    Row {
        anchors.centerIn: parent
        width: 800
        height: 400
        spacing: 50

        Image {
            id: picture
            width: 340
            height: 400
            visible: screen.pictureShown
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        Item {
            width: screen.pictureShown ? parent.width - picture.width - parent.spacing : parent.width
            height: parent.height
            Column {
                id: texts
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -12
                spacing: 20
                Text {
                    id: welcomeText
                    width: parent.width
                    height: Math.max(36, implicitHeight)
                    horizontalAlignment: screen.pictureShown ? Text.AlignLeft : Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Welcome to %1").arg("Tarnwell")
                    font.family: AppFonts.latoBold
                    font.bold: true
                    font.pixelSize: 28
                    color: AppStyle.grey60
                }
                Label {
                    width: parent.width
                    horizontalAlignment: screen.pictureShown ? Text.AlignLeft : Text.AlignHCenter
                    text: qsTr("Sign into Tarnwell to review and manage settings.")
                }
                Item {
                    width: parent.width
                    height: signInButton.height
                    PushButton {
                        id: signInButton
                        x: screen.pictureShown ? 0 : (parent.width - width) / 2
                        width: 160
                        caption: qsTr("Sign in")
                        focus: true
                        activeFocusOnTab: true
                        Keys.onReturnPressed: clicked()
                        onClicked: showWizard(screen.loginWizardUrl)
                    }
                }
            }
        }
    }

    Component.onCompleted: {
        updatePicture()
        signInButton.forceActiveFocus()
    }
}

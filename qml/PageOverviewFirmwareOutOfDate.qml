import QtQuick 2.15
import QtQuick.Layouts 1.15
import KelvorQml 2.10
import "Controls"
import "Styles"
import "OverviewRules.js" as OverviewRules

// Overview of a device whose firmware is below the oldest supported version: nothing can be
// managed until it is updated, so the page only says why and leads to the updates page.
ScrollablePage {
    id: page
    objectName: "pageOverviewFirmwareOutOfDate"

    property int modelIndex: -1
    readonly property var adapter: AdapterListModel.currentItem
    readonly property string reason: ActualVersionHelper.raidFirmwareOutOfDate ? qsTr("RAID Firmware")
                                   : ActualVersionHelper.systemFirmwareOutOfDate ? qsTr("System Firmware")
                                   : qsTr("Firmware")
    //: %1 is the kind of firmware, %2 the device's model
    readonly property string message: qsTr("The version of %1 on your %2 is not compatible with this version of Tarnwell.")
                                      .arg(reason).arg(adapter ? adapter.subDeviceDescription : qsTr("Adapter"))
    readonly property string picture: pictureFor(adapter ? adapter.subDevice : EnumTypes.SubDevice_Undefined)
    readonly property alias updateLink: updateLink
    readonly property alias messageText: messageText

    bodyWidth: Math.max(row.implicitWidth + 80, 600, page.width)
    bodyHeight: Math.max(row.implicitHeight + 40, page.height)

    function pictureFor(subDevice) {
        var E = EnumTypes
        switch (OverviewRules.code(subDevice)) {
        case E.SubDevice_Kelvor_Octvane: return "qrc:///resources/images/map_Octvane.png"
        case E.SubDevice_Kelvor_Pentvane: return "qrc:///resources/images/map_Pentvane.png"
        case E.SubDevice_Kelvor_Hexvane: return "qrc:///resources/images/map_Spruce.png"
        case E.SubDevice_Kelvor_Dodvane: return "qrc:///resources/images/map_Sequoia.png"
        case E.SubDevice_Kelvor_Alder: return "qrc:///resources/images/map_Alder.png"
        case E.SubDevice_Kelvor_Birch:
        case E.SubDevice_Kelvor_Cedar:
        case E.SubDevice_Kelvor_CedarDCv2:
        case E.SubDevice_Kelvor_CedarDCv2PID0x1101: return "qrc:///resources/images/map_Bivane_RAID.png"
        case E.SubDevice_Kelvor_Hazel: return "qrc:///resources/images/pict_Hazel.png"
        case E.SubDevice_Kelvor_Juniper: return "qrc:///resources/images/pict_Juniper.png"
        default: return ""
        }
    }

    RowLayout {
        id: row
        anchors.centerIn: parent
        width: Math.min(implicitWidth, page.width - 40)
        spacing: 40

        Image {
            id: picture
            objectName: "devicePicture"
            Layout.alignment: Qt.AlignVCenter
            source: page.picture
            visible: page.picture !== ""
        }
        Rectangle {
            Layout.alignment: Qt.AlignVCenter
            width: 2
            Layout.preferredWidth: 2
            Layout.preferredHeight: Math.max(picture.visible ? picture.implicitHeight : 0, text.implicitHeight) + 80
            color: AppStyle.grey90
        }
        Column {
            id: text
            Layout.alignment: Qt.AlignVCenter
            Layout.maximumWidth: 460
            spacing: 10

            Row {
                spacing: 10
                Image {
                    width: 24
                    height: 24
                    anchors.verticalCenter: parent.verticalCenter
                    source: AppStyle.notifWarningIcon
                    sourceSize: Qt.size(24, 24)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Incompatible firmware")
                    textFormat: Text.PlainText
                    color: AppStyle.grey30
                    font.family: AppFonts.latoBold
                    font.pixelSize: AppStyle.largeFontSize
                }
            }
            Item {
                width: 1
                height: 10
            }
            Flow {
                width: 460
                spacing: 5
                Text {
                    id: messageText
                    objectName: "message"
                    width: Math.min(implicitWidth, parent.width)
                    wrapMode: Text.WordWrap
                    text: page.message
                    textFormat: Text.PlainText
                    color: AppStyle.grey30
                    font.family: AppFonts.latoRegular
                    font.pixelSize: AppStyle.regularFontSize
                }
                Text {
                    //: The link "update the firmware" follows the word "please"
                    text: qsTr("To use Tarnwell, please")
                    textFormat: Text.PlainText
                    color: AppStyle.grey30
                    font.family: AppFonts.latoRegular
                    font.pixelSize: AppStyle.regularFontSize
                }
                LinkItem {
                    id: updateLink
                    objectName: "updateFirmwareLink"
                    //: Leads to the Update page
                    text: qsTr("update the firmware")
                    textFormat: Text.PlainText
                    onClicked: sidebar.openPageUpdates()
                }
            }
        }
    }
}

import QtQuick 2.15
import KelvorQml 2.10
import "Controls"
import "Styles"

// The SMART attributes of one disk as a table, over a dimmed window. It follows the current disk
// and closes itself when that disk goes away or another one becomes current.
Item {
    id: popup
    objectName: "smartStatusInfo"

    property int modelIndex: -1
    property string rememberedSerial: ""
    property bool following: false
    readonly property var disk: PDListModel.currentItem
    readonly property string currentSerial: disk ? disk.serial : ""
    readonly property alias smartModel: smartModel
    readonly property alias rows: rows
    readonly property alias headerRow: headerRow
    readonly property alias thresholdsNote: thresholdsNote
    // A disk past its SMART thresholds answers with no attribute at all.
    readonly property bool thresholdsExceeded: disk ? !!disk.smartThresholdsExceeded : false
    readonly property var columnTitles: [qsTr("STATUS"), qsTr("ID"), qsTr("ATTRIBUTE"), qsTr("VALUE"), qsTr("WORST"),
                                         qsTr("THRESHOLD"), qsTr("RAW VALUE 0"), qsTr("RAW VALUE 1")]
    readonly property var columnShares: [0.10, 0.07, 0.24, 0.10, 0.10, 0.10, 0.145, 0.145]

    // The texts of one row's cells, from the table's roles.
    function cellTexts(row) {
        return [statusText(row.smartStatusFlag), row.smartID, row.smartAttributeName, row.smartCurrentValue,
                row.smartWorstValue, row.smartThresholdValue, row.smartRAWValue0, row.smartRAWValue1].map(String)
    }

    function close() {
        if (typeof popupLoader !== "undefined" && popupLoader)
            popupLoader.closePopup()
    }
    function statusText(flag) {
        return flag === 0 ? qsTr("OK") : qsTr("Failed")
    }

    anchors.fill: parent

    Component.onCompleted: {
        if (modelIndex === -1)
            return
        PDListModel.extendItem(modelIndex)
        rememberedSerial = currentSerial
        following = true
    }
    onCurrentSerialChanged: if (following && currentSerial !== rememberedSerial) close()

    PDSMARTListProxyModel {
        id: smartModel
        smartSource: popup.disk
    }

    Rectangle {
        anchors.fill: parent
        color: AppStyle.black
        opacity: 0.6
    }
    MouseArea {
        // The backdrop swallows the mouse.
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel.accepted = true
    }

    Rectangle {
        id: frame
        anchors.centerIn: parent
        width: popup.width * 0.8
        height: popup.height * 0.8 + AppStyle.modalWizardHeaderHeight
        radius: 6
        color: AppStyle.white

        Item {
            id: header
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: AppStyle.modalWizardDefaultHMargins
            height: AppStyle.modalWizardHeaderHeight
            Text {
                objectName: "smartTitle"
                anchors.left: parent.left
                anchors.right: closeImage.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: qsTr("SMART status - Drive [%1]").arg(popup.disk ? popup.disk.id : "")
                color: AppStyle.grey13
                font.family: AppFonts.latoBold
                font.pixelSize: 24
            }
            Image {
                id: closeImage
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                source: AppStyle.closeIcon
                sourceSize: Qt.size(width, height)
                MouseArea {
                    objectName: "smartClose"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: popup.close()
                }
            }
        }
        Rectangle {
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: AppStyle.modalWizardDefaultHMargins
            anchors.rightMargin: AppStyle.modalWizardDefaultHMargins
            height: 2
            color: AppStyle.greyHovered
        }

        Column {
            id: body
            anchors.top: header.bottom
            anchors.topMargin: 20
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: AppStyle.modalWizardDefaultHMargins
            spacing: 16

            Label {
                width: parent.width
                color: AppStyle.grey30
                text: qsTr("SMART stands for Self-Monitoring, Analysis, and Reporting Technology. Use SMART status only for information purposes to diagnose hard drives.")
            }
            Row {
                id: headerRow
                height: 30
                Repeater {
                    model: popup.columnTitles
                    TableHeaderLabel {
                        width: rows.width * popup.columnShares[index]
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData
                    }
                }
            }
            Item {
                width: parent.width
                height: body.height - y
                // A disk past its SMART thresholds answers with no attribute at all: an empty table
                // would read as a healthy disk.
                Text {
                    id: thresholdsNote
                    objectName: "smartThresholdsNote"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 13
                    visible: popup.thresholdsExceeded && rows.count === 0
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    // The device's own event text for it.
                    text: qsTranslate("Models::RangeModel", "SMART was over the threshold on disk %1.",
                                      "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID")
                          .arg(popup.disk ? popup.disk.id : "")
                    color: AppStyle.redRegular
                    font.family: AppFonts.latoRegular
                    font.pixelSize: AppStyle.regularFontSize
                }
                ListView {
                    id: rows
                    anchors.fill: parent
                    anchors.rightMargin: 14
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: smartModel
                    delegate: Rectangle {
                        readonly property var cells: popup.cellTexts(model)
                        width: rows.width
                        height: 46
                        color: rowArea.containsMouse ? AppStyle.grey95 : AppStyle.transparent
                        MouseArea {
                            id: rowArea
                            anchors.fill: parent
                            hoverEnabled: true
                        }
                        Row {
                            anchors.fill: parent
                            Repeater {
                                model: parent.parent.cells.length
                                Text {
                                    width: rows.width * popup.columnShares[index]
                                    height: 46
                                    verticalAlignment: Text.AlignVCenter
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                    text: String(parent.parent.cells[index])
                                    color: AppStyle.grey13
                                    font.family: AppFonts.latoRegular
                                    font.pixelSize: AppStyle.smallFontSize
                                }
                            }
                        }
                        HorizontalLine { anchors.bottom: parent.bottom; width: parent.width; color: AppStyle.grey90 }
                    }
                }
                ScrollBar {
                    target: rows
                    verticalOrientation: true
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: parent.height
                    visible: rows.contentHeight > rows.height
                }
            }
        }
    }
}

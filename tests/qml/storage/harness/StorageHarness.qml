import QtQuick 2.15
import QtQuick.Window 2.15
import KelvorQml 2.10
import "qrc:/qml/Styles"
import "qrc:/qml/Controls"

Window {
    id: window
    width: 1024
    height: 720
    visible: true
    title: "Storage drawings"
    color: "#F5F5F5"

    readonly property var device: AdapterListModel.currentItem
    readonly property var firstArray: PackageVDListModel.count > 0 ? PackageVDListModel.get(0) : null

    // The disk list as the array wizards hand it to the storage view; device ids shown from 1.
    ListModel { id: diskCells }
    function fillDiskCells() {
        diskCells.clear()
        for (var i = 0; i < PDListModel.count; ++i) {
            var d = PDListModel.get(i)
            diskCells.append({ id: d.id, label: String(d.id), size: RangeModel.sizeStr(d.size), status: Number(d.pdStatus),
                               packageVDID: d.packageVDID, selected: false })
        }
    }
    Component.onCompleted: {
        fillDiskCells()
        if (startCheck && firstArray)
            NotificationReceiver.startCheck(firstArray.id)
    }
    // Whether the summary's job list is made (it is dropped once it has slid away).
    function jobListShown() {
        for (var i = 0; i < summary.children.length; ++i) {
            if (summary.children[i].objectName === "taskViewLoader")
                return summary.children[i].item !== null
        }
        return false
    }
    Connections {
        target: BackgroundTaskListModel
        function onCountChanged() {
            if (openJobs && BackgroundTaskListModel.count > 0 && !jobListShown())
                summary.showTaskView()
        }
    }

    Column {
        x: 30
        y: 20
        spacing: 18
        width: window.width - 60

        Text {
            text: (device ? device.subDeviceDescription + "  " + device.serial : "no device") + "  —  device map of \"" + (firstArray ? firstArray.name : "") + "\""
            font.family: AppFonts.latoBold
            font.pixelSize: 18
            color: AppStyle.grey13
        }
        Row {
            spacing: 40
            DeviceMap {
                existedDisks: firstArray ? firstArray.disks : []
                globalSpareDisks: [7]
                maxPDForDevice: device ? device.maxPD : 0
                highlightedDiskID: 2
            }
            Column {
                spacing: 12
                width: 520
                RAIDLegendArea { width: 400 }
                Repeater {
                    model: PackageVDListModel
                    delegate: Row {
                        spacing: 12
                        Text {
                            width: 100
                            text: model.name + " (" + model.raidDescription + ")"
                            textFormat: Text.PlainText
                            font.family: AppFonts.latoRegular
                            font.pixelSize: 14
                            color: AppStyle.grey13
                        }
                        RAIDAllocationScheme {
                            width: 400
                            vdDistributionAvailable: model.vdDistributionAvailable
                            vdDistributionBackup: model.vdDistributionBackup
                            raid: model.raid
                        }
                    }
                }
            }
        }
        Text {
            text: "Storage view"
            font.family: AppFonts.latoBold
            font.pixelSize: 18
            color: AppStyle.grey13
        }
        StorageView {
            width: parent.width
            pdModel: diskCells
        }
    }

    // The status bar's place of the job summary.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: AppStyle.screenStatusBarHeight
        color: AppStyle.grey95
        ProgressBar {
            id: summary
            anchors.fill: parent
        }
    }

    Loader {
        id: popupLoader
        anchors.fill: parent
        function closePopup() { sourceComponent = undefined }
    }
}

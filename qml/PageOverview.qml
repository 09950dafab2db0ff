import QtQuick 2.15
import QtQuick.Layouts 1.15
import KelvorQml 2.10
import "Controls"
import "Styles"
import "ViewSettings"
import "OverviewRules.js" as Rules

// Overview of a device with arrays: one row per array with its size, level, distribution, status
// and actions, the button that creates (or, on two-bay devices, modifies) arrays, and the notes on
// USB links and on JBOD capacity.
ScrollablePage {
    id: page
    objectName: "pageOverview"

    readonly property var adapter: AdapterListModel.currentItem
    readonly property bool isBivane: ViewSettings.isBivaneDevice
    readonly property bool usbLink: adapter !== null && adapter !== undefined
                                    && Rules.code(adapter.adapterLinkType) === EnumTypes.AdapterLink_USB
    readonly property var currentArray: PackageVDListModel.currentItem
    readonly property bool capacityNoteVisible: currentArray !== null && currentArray !== undefined
                                                && Rules.code(currentArray.raid) === EnumTypes.RAID_JBOD
                                                && Number(currentArray.size) === 0
    readonly property bool usbNoteVisible: usbLink && ViewSettings.accessTheFirstArrayByUSBConnectionWarningVisible
    readonly property bool createButtonVisible: Rules.createButtonVisible(isBivane, freeDisks.count)
    readonly property real tableWidth: bodyWidth - 20
    readonly property var columnWidths: Rules.columnWidths(tableWidth - 20)
    readonly property int rowHeight: 44

    readonly property string arrayInfoWizard: "qrc:///qml/Wizards/ArrayInfo/ArrayInfoWizard.qml"
    readonly property string manageArrayWizard: "qrc:///qml/Wizards/ManageArray/ManageArrayWizard.qml"
    readonly property string renameArrayWizard: "qrc:///qml/Wizards/RenameArray/RenameArrayWizard.qml"
    readonly property string initializeArrayWizard: "qrc:///qml/Wizards/ArrayMaintenance/InitializeArraySingleWizard.qml"
    readonly property string migratePhase: "qrc:///qml/Wizards/ManageArray/MigratePackageVDPhase.qml"
    readonly property string addSparePhase: "qrc:///qml/Wizards/ManageArray/AddSparePhase.qml"
    readonly property string deleteArrayPhase: "qrc:///qml/Wizards/ManageArray/DeleteArray.qml"

    function openCreateWizard() {
        var url = Rules.createWizardUrl(AdapterListModel.currentItem, isBivane)
        if (url !== "")
            showWizard(url, {})
    }

    // The header's own parts, not its layout, which re-measures itself as the body takes this width.
    bodyWidth: Math.max(600, page.width,
                        Math.ceil(overviewTitle.titleWidth) + headerRow.spacing + Math.ceil(overviewLegend.entriesWidth) + 40,
                        createButton.visible ? createButton.implicitWidth + 40 : 0,
                        capacityNote.visible ? capacityNote.implicitWidth + 40 : 0)
    bodyHeight: body.implicitHeight + 20

    FreePDFilterProxyModel { id: freeDisks }
    DiskManagementLauncher { id: diskUtility }

    ColumnLayout {
        id: body
        width: page.bodyWidth
        spacing: 0

        RowLayout {
            id: headerRow
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.fillWidth: true
            spacing: 20

            PageHeaderItem {
                id: overviewTitle
                objectName: "overviewTitle"
                Layout.fillWidth: true
                text: page.isBivane ? qsTr("Array") : qsTr("RAID ARRAYS")
                leftButton.visible: false
                rightButton.visible: false
            }
            RAIDLegendArea {
                id: overviewLegend
                objectName: "overviewLegend"
                // The legend keeps its own width at the right end of the header.
                Layout.fillWidth: false
                Layout.preferredWidth: implicitWidth
                state: page.isBivane ? "mirrorOnly" : "all"
            }
        }

        Row {
            id: tableHeader
            objectName: "overviewColumnTitles"
            Layout.topMargin: 20
            Layout.leftMargin: 20
            Layout.preferredHeight: page.rowHeight
            Repeater {
                model: [qsTr("NAME"), qsTr("CAPACITY"), qsTr("RAID"), qsTr("DISTRIBUTION"), qsTr("STATUS")]
                delegate: TableHeaderLabel {
                    width: page.columnWidths[index]
                    height: page.rowHeight
                    verticalAlignment: Text.AlignVCenter
                    text: modelData
                }
            }
        }

        Column {
            id: rows
            objectName: "arrayRows"
            Layout.leftMargin: 10
            Repeater {
                id: rowRepeater
                objectName: "arrayRowRepeater"
                model: PackageVDListModel
                delegate: OverviewArrayRow {
                    width: page.tableWidth
                    height: page.rowHeight
                    overview: page
                    rowIndex: index
                    row: model
                }
            }
        }

        PushButton {
            id: createButton
            objectName: "createArrayButton"
            Layout.topMargin: 26
            Layout.leftMargin: 20
            visible: page.createButtonVisible
            caption: page.isBivane ? qsTr("Modify") : qsTr("Create array")
            onClicked: page.openCreateWizard()
        }

        Row {
            id: usbNote
            objectName: "usbNote"
            Layout.topMargin: 20
            Layout.leftMargin: 20
            visible: page.usbNoteVisible
            spacing: 10
            Image {
                width: 42
                height: 42
                source: AppStyle.notifWarningIcon
                sourceSize: Qt.size(42, 42)
            }
            Text {
                objectName: "usbNoteText"
                // A fixed width, so that wrapping never feeds back into the page's size.
                width: page.bodyWidth - 40 - 42 - usbNote.spacing
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                lineHeight: 1.3
                color: AppStyle.grey13
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.regularFontSize
                //: Placeholder is PC or Mac keyword
                text: qsTr("You can create multiple arrays but a USB connection limits access to the array that includes disk 1. A Thunderbolt connection allows your %1 to access multiple arrays.")
                      //: Machintosh platform
                      .arg(PlatformInfo.os === "osx" ? qsTr("Mac")
                      //: Personal computer abbreviation
                                                     : qsTr("PC"))
            }
        }

        Row {
            id: capacityNote
            objectName: "capacityNote"
            Layout.topMargin: 20
            Layout.leftMargin: 20
            visible: page.capacityNoteVisible
            spacing: 10
            Image {
                width: 20
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                source: AppStyle.notifWarningIcon
                sourceSize: Qt.size(20, 20)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: qsTr("For details on disk capacity, see")
                color: AppStyle.grey13
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.regularFontSize
            }
            LinkItem {
                objectName: "diskUtilityLink"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: diskUtility.externalDiskUtilityName
                onClicked: diskUtility.launchExternalDiskManagementTool()
            }
        }
    }
}

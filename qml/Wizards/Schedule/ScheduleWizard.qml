import QtQuick 2.15
import KelvorQml 2.10
import ".."

// Schedules a background job on the current array instead of running it now; in edit mode it
// replaces an existing schedule.
Wizard {
    id: wizard
    objectName: "scheduleWizard"

    property bool editMode: false
    property bool notForToday: false
    property int modelIndex: -1
    property int vdBGAType: EnumTypes.VDBGA_None
    property int scheduleType: EnumTypes.Schedule_Weekly
    readonly property var currentPackageVDItem: PackageVDListModel.currentItem
    property var editableScheduleItem: null
    property var proxyModel: null

    // The array the job is for; another selection ends the wizard once it is open.
    property int packageVDID: -1
    property bool watching: false

    title: editMode ? qsTr("Edit schedule") : qsTr("New schedule")
    initPage: "qrc:///qml/Wizards/Schedule/AddJobPhase.qml"
    progress: 1

    onCurrentPackageVDItemChanged: {
        if (watching && (!currentPackageVDItem || currentPackageVDItem.id !== packageVDID))
            closeWizard()
    }

    Component.onCompleted: {
        if (modelIndex !== -1)
            PackageVDListModel.extendItem(modelIndex)
        if (currentPackageVDItem)
            packageVDID = currentPackageVDItem.id
        watching = true
    }
}

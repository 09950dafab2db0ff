import QtQuick 2.15
import KelvorQml 2.10
import "../Styles"

// Placeholder until the storage view lands: one tile per disk of pdModel; free disks (limited to
// pdAvailableNoAssignedIdList when set) can be picked, and a pick is written back into `selected`.
Item {
    id: view

    property var pdModel: null
    property var currentArrayModel: null
    property var pdAvailableNoAssignedIdList: undefined
    property bool showArrays: true
    property bool showDedicatedSpareDrives: true
    property bool showGlobalSpareDrives: true
    property bool showNonAssignedDisabledDrives: true
    property bool showNonAssignedDrives: true
    property bool showPdSize: true

    function pickable(row) {
        if (row.status !== EnumTypes.PDStatus_Free)
            return false
        return view.pdAvailableNoAssignedIdList === undefined || view.pdAvailableNoAssignedIdList === null
               || view.pdAvailableNoAssignedIdList.indexOf(row.id) >= 0
    }

    implicitWidth: flow.implicitWidth
    implicitHeight: flow.childrenRect.height
    height: implicitHeight

    Flow {
        id: flow
        width: view.width
        spacing: 10
        Repeater {
            model: view.pdModel
            DiskView {
                objectName: "disk" + model.id
                enabled: view.pickable(model)
                intercative: enabled
                diskID: model.id
                diskSize: view.showPdSize ? model.size : ""
                selectedByDefault: model.selected
                onSelectedChanged: if (enabled && selected !== model.selected) view.pdModel.setProperty(index, "selected", selected)
            }
        }
    }
}

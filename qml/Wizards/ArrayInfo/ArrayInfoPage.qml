import QtQuick 2.15
import KelvorQml 2.10
import "../../Controls"
import ".."

ButtonsWizardPage {
    id: page

    readonly property var array: PackageVDListModel.currentItem
    readonly property var rows: rowsFor(array)

    function rowsFor(a) {
        if (!a)
            return []
        var all = [
            { label: qsTr("ID"), value: String(a.id) },
            { label: qsTr("RAID level"), value: a.raidDescription },
            { label: qsTr("Status"), value: a.vdConsistentStatusDescription },
            { label: qsTr("Size"), value: a.sizeStr },
            { label: qsTr("Disk block"), value: String(a.diskBlock), shown: a.supportDiskBlock },
            { label: qsTr("Stripe size"), value: a.stripeSizeDescription, shown: a.supportStripeSize },
            { label: qsTr("Array cache status"), value: a.vdCacheDescription, shown: a.supportVDCache },
            { label: qsTr("Disk cache status"), value: a.pdCacheDescription, shown: a.supportPDCache }
        ]
        return all.filter(function (row) { return row.shown === undefined || row.shown })
    }

    bodyHeight: grid.implicitHeight
    leftButton.visible: false
    rightButton.caption: qsTr("Close")
    onRightButtonClicked: wizard.closeWizard()

    DetailsGrid {
        id: grid
        width: parent.width
        rows: page.rows
    }
}

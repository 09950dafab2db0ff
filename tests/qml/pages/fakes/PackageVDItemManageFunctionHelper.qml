import QtQuick 2.15
import KelvorQml 2.10

// The array action rules, from the flags the test puts on the array list.
QtObject {
    property int packageVDID: -1
    readonly property var flags: PackageVDListModel.helperFlags
    readonly property bool canAddSpareDrive: !!flags.canAddSpareDrive
    readonly property bool canDeleteArray: !!flags.canDeleteArray
    readonly property bool canModifyArray: !!flags.canModifyArray
    readonly property bool canRunInitialization: !!flags.canRunInitialization
    readonly property bool canRunMigration: !!flags.canRunMigration
    readonly property bool canRunUpgrade: !!flags.canRunUpgrade
    readonly property bool hasMediaPatrolItem: !!flags.hasMediaPatrolItem
}

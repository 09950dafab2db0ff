import QtQuick 2.15
import KelvorQml 2.10

// The disk action rules, from the flags the test puts on the disk list.
QtObject {
    property int pdID: -1
    readonly property var flags: PDListModel.helperFlags
    readonly property bool canRunMigration: !!flags.canRunMigration
    readonly property bool canRunMediaPatrol: !!flags.canRunMediaPatrol
    readonly property bool canRunFreePD: !!flags.canRunFreePD
    readonly property bool canRunSparePD: !!flags.canRunSparePD
    readonly property string mediaPatrolGeneralProhibitionString: flags.general || ""
    readonly property string mediaPatrolExtendedProhibitionString: flags.extended || ""
}

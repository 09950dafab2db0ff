import QtQuick 2.15

// The array and disk action rules of the pages: nothing can run.
QtObject {
    property int pdID: -1
    property int packageVDID: -1
    readonly property bool canRunMigration: false
    readonly property bool canRunMediaPatrol: false
    readonly property bool canRunFreePD: false
    readonly property bool canRunSparePD: false
    readonly property bool canAddSpareDrive: false
    readonly property bool canDeleteArray: false
    readonly property bool canModifyArray: false
    readonly property bool canRunInitialization: false
    readonly property bool canRunUpgrade: false
    readonly property bool hasMediaPatrolItem: false
    readonly property string mediaPatrolGeneralProhibitionString: ""
    readonly property string mediaPatrolExtendedProhibitionString: ""
}

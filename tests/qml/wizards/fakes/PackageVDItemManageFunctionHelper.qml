import QtQuick 2.15

// Stand-in of the array's action rules: what the test allows.
QtObject {
    property int packageVDID: -1
    property bool canRunUpgrade: true
    property bool canAddSpareDrive: true
    property bool canDeleteArray: true
}

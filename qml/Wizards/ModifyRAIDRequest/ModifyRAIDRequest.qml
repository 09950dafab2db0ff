import QtQuick 2.15

// Placeholder for the RAID-change request wizard of two-bay devices until it is built.
Item {
    property int inputEventCode: -1
    property int acknowledgedRAID: -1
    property int driveQuantity: 0
    property int previousRAID: -1
    property bool twlContextUsage: false
    property bool adapterSoftRebootPossible: false
    property var modifyRequestCodes: []
    property var modifyErrorCodes: []
    property var modifyCancelCodes: []
    property var modifyAcknowledgedCodes: []
    property var modifyFinishedCodes: []
}

import QtQuick 2.15

// Stands for a page, popup or wizard that another part of the interface builds: it takes the
// properties the frame opens it with.
Item {
    property int modelIndex: -1
    property string itemName: ""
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

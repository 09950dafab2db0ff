import QtQuick 2.15
import KelvorQml 2.10

QtObject {
    property int packageVDID: -1
    property int missingDiskCount: 0
    readonly property var array: PackageVDListModel.rowById(packageVDID)
    readonly property bool diskCountEnough: array ? array.diskCountEnough : false
    readonly property var spareDisks: [7]
}

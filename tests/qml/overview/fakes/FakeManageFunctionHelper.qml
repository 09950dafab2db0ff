import QtQuick 2.15
import KelvorQml 2.10

QtObject {
    property int packageVDID: -1
    readonly property var array: PackageVDListModel.rowById(packageVDID)
    readonly property bool canRunUpgrade: array ? array.canRunUpgrade : false
    readonly property bool canAddSpareDrive: array ? array.canAddSpareDrive : false
    readonly property bool canDeleteArray: array ? array.canDeleteArray : false
}

import QtQuick 2.15
import OverviewFakes 1.0

QtObject {
    readonly property int count: FakeState.freeDiskCount
}

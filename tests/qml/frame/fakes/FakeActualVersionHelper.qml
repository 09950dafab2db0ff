pragma Singleton
import QtQuick 2.15

QtObject {
    property bool raidFirmwareOutOfDate: false
    property bool systemFirmwareOutOfDate: false
    property bool tarnwellUpToDate: true
    property bool isOsVersionNeedRequestPermissions: false
    property int checks: 0
    property int telemetryCollections: 0

    function checkNow() { ++checks }
    function collectTelemetryForFirstStartOrFreshInstall() { ++telemetryCollections }
    function reset() {
        raidFirmwareOutOfDate = false
        systemFirmwareOutOfDate = false
        tarnwellUpToDate = true
        isOsVersionNeedRequestPermissions = false
        checks = 0
        telemetryCollections = 0
    }
}

pragma Singleton
import QtQuick 2.15

QtObject {
    property bool telemetryEnabled: false
    property bool telemetryWizardAccepted: true
}

import QtQuick 2.15

// Stands in for the tool-suite launcher until the launchers are registered: the suite counts as
// not installed, and nothing is opened.
QtObject {
    readonly property bool isInstalled: false
    readonly property string installLocation: "/Applications"
    function launch() {
        return false
    }
    function openExternalURL() {
        return false
    }
}

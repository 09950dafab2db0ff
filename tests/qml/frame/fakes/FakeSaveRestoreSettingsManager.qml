import QtQuick 2.15

// The device settings file manager as the settings page sees it; nothing is read or written.
QtObject {
    property bool applying: false
    function restoreDefaultSettings() { return false }
    function checkFile(url) { return false }
    function verifySettings(url) { return false }
    function saveAll(url) { return false }
    function restoreAll(url) { return false }
}

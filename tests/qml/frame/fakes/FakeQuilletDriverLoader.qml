pragma Singleton
import QtQuick 2.15

QtObject {
    property bool initialized: true
    function isAlreadyInitialized() { return initialized }
}

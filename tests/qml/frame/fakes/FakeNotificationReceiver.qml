pragma Singleton
import QtQuick 2.15

QtObject {
    property int fetches: 0
    function fetchAllEvents() { ++fetches; return false }
}

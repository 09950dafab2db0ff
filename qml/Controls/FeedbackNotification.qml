import QtQuick 2.15

// Placeholder for the event banners of the main screen until they are built.
Item {
    function switchOffTemporary() {}
}

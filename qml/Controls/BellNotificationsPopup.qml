import QtQuick 2.15

// Placeholder for the bell of the main screen's header until it is built.
Item {
    width: 24
    height: 24
}

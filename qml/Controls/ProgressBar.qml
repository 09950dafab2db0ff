import QtQuick 2.15

// Placeholder for the background-task summary of the status bar until it is built.
Item {
    implicitHeight: 24
}

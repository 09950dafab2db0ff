import QtQuick 2.15

// Placeholder for the formatting progress popup until it is built.
Item {}

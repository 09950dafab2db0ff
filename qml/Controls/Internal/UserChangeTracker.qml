import QtQuick 2.15

// Tells a user's change of a value apart from one made by a binding or a script: only the value
// that a press leaves behind on release counts as the user's.
QtObject {
    property var value
    property bool pressed: false
    property var knownValue
    property bool pressInProgress: false

    signal userChanged(var value)

    Component.onCompleted: knownValue = value

    onValueChanged: {
        if (!pressInProgress)
            knownValue = value
    }
    onPressedChanged: {
        if (pressed) {
            pressInProgress = true
            return
        }
        pressInProgress = false
        if (value === knownValue)
            return
        knownValue = value
        userChanged(value)
    }
}

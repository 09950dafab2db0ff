import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import "../Styles"
import "Internal"

// A switch that tells the user's toggles (userCheckedChanged) apart from changes by bindings.
QC1.Switch {
    id: control

    signal userCheckedChanged

    style: BrandelSwitchStyle {}

    // Space toggles the switch (the base control has done so when this runs): that is the user's.
    Keys.onPressed: {
        if (event.key === Qt.Key_Space && !event.isAutoRepeat)
            control.userCheckedChanged()
    }

    FocusRing {
        target: control
        targetRadius: control.height / 2
    }

    UserChangeTracker {
        value: control.checked
        pressed: control.pressed
        onUserChanged: control.userCheckedChanged()
    }
}

import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import "../Styles"
import "Internal"

// A switch that tells the user's toggles (userCheckedChanged) apart from changes by bindings.
QC1.Switch {
    id: control

    signal userCheckedChanged

    style: BrandelSwitchStyle {}

    UserChangeTracker {
        value: control.checked
        pressed: control.pressed
        onUserChanged: control.userCheckedChanged()
    }
}

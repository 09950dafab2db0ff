pragma Singleton
import QtQuick 2.15

// The process-wide sign-in state every sign-in model instance shares.
QtObject {
    property bool isCurrentUserAnAdmin: true
    property bool authenticated: false
    property string adminUser: "admin"
    property string adminPassword: "secret"
    property var attempts: []
}

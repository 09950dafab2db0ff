import QtQuick 2.15
import FrameFakes 1.0

QtObject {
    readonly property bool isMacOS: true
    readonly property bool isCurrentUserAnAdmin: FakeAuthState.isCurrentUserAnAdmin
    readonly property bool authenticated: FakeAuthState.authenticated

    function authenticate(username, password) {
        FakeAuthState.attempts = FakeAuthState.attempts.concat([username])
        FakeAuthState.authenticated = username === FakeAuthState.adminUser && password === FakeAuthState.adminPassword
        return FakeAuthState.authenticated
    }
}

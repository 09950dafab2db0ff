import QtQuick 2.15
import FrameFakes 1.0

// The sign-in model's stand-in: a check answers at once, as the real one does once PAM has.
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

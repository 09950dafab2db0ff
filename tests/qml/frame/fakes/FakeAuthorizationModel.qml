import QtQuick 2.15
import FrameFakes 1.0

// The sign-in model's stand-in: a check answers on a later turn of the event loop, as the real one
// answers from its worker thread, or, while FakeAuthState.holdAnswers is set, when the test calls
// finishCheck().
QtObject {
    id: model

    enum Refusal { NoRefusal, WrongNameOrPassword, NotAdministrator, TooManyAttempts }

    readonly property bool isMacOS: true
    readonly property bool isCurrentUserAnAdmin: FakeAuthState.isCurrentUserAnAdmin
    readonly property bool authenticated: FakeAuthState.authenticated
    property bool checking: false
    property int refusal: 0
    readonly property int retryWaitSeconds: FakeAuthState.retryWaitSeconds
    property var pending: null

    signal authenticationFinished(bool accepted)

    function authenticate(username, password) {
        FakeAuthState.attempts = FakeAuthState.attempts.concat([username])
        FakeAuthState.authenticated = username === FakeAuthState.adminUser && password === FakeAuthState.adminPassword
        refusal = FakeAuthState.authenticated ? 0 : 1
        return FakeAuthState.authenticated
    }
    function startAuthentication(username, password) {
        if (checking || retryWaitSeconds > 0)
            return false
        checking = true
        pending = { username: username, password: password }
        if (!FakeAuthState.holdAnswers)
            Qt.callLater(finishCheck)
        return true
    }
    function finishCheck() {
        if (!pending)
            return
        var accepted = authenticate(pending.username, pending.password)
        pending = null
        checking = false
        authenticationFinished(accepted)
    }
    function updateRetryWait() {}
}

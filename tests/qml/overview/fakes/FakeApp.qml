pragma Singleton
import QtQuick 2.15
import OverviewFakes 1.0

// The application object as the overview uses it: requests are recorded and answered with
// `answer`; success is reported through the request's own signal, as the bridge does.
QtObject {
    property int answer: 0
    property var sent: []

    function execCommand(command) {
        var kind = String(command).replace(/\(.*$/, "").replace(/^.*::/, "")
        sent = sent.concat([{ kind: kind, packageVDID: command.packageVDID, name: command.name,
                              pdCache: command.pdCache, vdCache: command.vdCache, disks: command.disks }])
        FakeState.record("execCommand " + kind)
        if (answer === 0)
            command.success()
        return answer
    }
    function fetchAll() {
        FakeState.record("App.fetchAll")
        return true
    }
    function reset() {
        answer = 0
        sent = []
    }
}

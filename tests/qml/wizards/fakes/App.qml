pragma Singleton
import QtQuick 2.15

// Stand-in application object: wizard models of its own and a command runner that records what
// it was asked to send and answers with nextAnswer.
QtObject {
    property var createArrayWizardProxy: CreateArrayProxy {}
    property var upgradeWizardProxy: UpgradeProxy {}
    property int nextAnswer: 0
    property var sent: []
    property int fetchAllCount: 0

    function reset() {
        nextAnswer = 0
        sent = []
        fetchAllCount = 0
    }
    function snapshot(command) {
        var keys = ["name", "raid", "disks", "stripeSize", "pdCache", "initType", "spare", "spareDiskID",
                    "packageVDID", "diskID"]
        var copy = { command: command }
        for (var i = 0; i < keys.length; ++i)
            if (command[keys[i]] !== undefined)
                copy[keys[i]] = command[keys[i]]
        return copy
    }
    function execCommand(command) {
        var list = sent
        list.push(snapshot(command))
        sent = list
        if (nextAnswer === 0)
            command.success()
        else
            command.error(nextAnswer)
        command.finished()
        return nextAnswer
    }
    function fetchAll() {
        ++fetchAllCount
        return true
    }
}

pragma Singleton
import QtQuick 2.15

// The application object as the pages see it: commands are kept, not sent. With `outcome` set to
// "success" or "error" a command answers at once, as the device would. `sent` keeps, for each
// command, its values as they were when it was sent: the real one writes its request then.
QtObject {
    property var commands: []
    property var sent: []
    property string outcome: ""
    property int fetchAllCalls: 0
    function execCommand(command) {
        var list = commands.slice()
        list.push(command)
        commands = list
        var values = {}
        for (var key in command) {
            var value = command[key]
            if (typeof value === "function")
                continue
            // A list read from a property follows the property: keep a copy.
            values[key] = value && typeof value === "object" && value.length !== undefined
                              ? Array.prototype.slice.call(value) : value
        }
        sent = sent.concat([values])
        if (outcome !== "") {
            command.started()
            if (outcome === "success")
                command.success()
            else
                command.error(1)
            command.finished()
        }
        return true
    }
    function fetchAll() { fetchAllCalls += 1; return true }
    function reset() { commands = []; sent = []; fetchAllCalls = 0; outcome = "" }
}

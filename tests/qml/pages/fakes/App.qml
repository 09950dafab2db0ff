pragma Singleton
import QtQuick 2.15

// The application object as the pages see it: commands are kept, not sent. With `outcome` set to
// "success" or "error" a command answers at once, as the device would.
QtObject {
    property var commands: []
    property string outcome: ""
    property int fetchAllCalls: 0
    function execCommand(command) {
        var list = commands.slice()
        list.push(command)
        commands = list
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
    function reset() { commands = []; fetchAllCalls = 0; outcome = "" }
}

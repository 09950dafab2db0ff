// Loads the bridge library in a process of its own, after the test wrote "bridge.ini". Without
// arguments: makes a selection and sends a 5 KB request, and exits with that command's status.
// With arguments: selects adapter 0 and sends each "command:<request>" or "condition:<request>"
// in turn, and exits with the last command's status.
#include "qlbridge/QlBridge.h"

#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        selectAdapter("1");
        const std::string request = "<Big>" + std::string(5000, 'B') + "</Big>";
        return sendCommand(request.c_str());
    }
    selectAdapter("0");
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("command:", 0) == 0) {
            status = sendCommand(argument.c_str() + std::strlen("command:"));
        } else if (argument.rfind("condition:", 0) == 0) {
            char* answer = nullptr;
            getCondition(argument.c_str() + std::strlen("condition:"), &answer);
        }
    }
    return status;
}

// Loads the bridge library in a process of its own, after the test wrote "bridge.ini", selects
// adapter 0 and sends each argument in turn: "command:<request>" through sendCommand,
// "condition:<request>" through getCondition. Exits with the last command's status.
#include "qlbridge/QlBridge.h"

#include <cstring>
#include <string>

int main(int argc, char** argv)
{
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

// Loads the bridge library in a process of its own, after the test wrote "bridge.ini", makes a
// selection and sends a 5 KB request, and exits with that command's status.
#include "qlbridge/QlBridge.h"

#include <string>

int main()
{
    selectAdapter("1");
    const std::string request = "<Big>" + std::string(5000, 'B') + "</Big>";
    return sendCommand(request.c_str());
}

// Loads the bridge library in a process of its own, after the test wrote "bridge.ini".
//   (no argument)  makes a selection and sends a 5 KB request; exits with that command's status.
//   upload PATH    uploads the image at PATH to adapter 0; exits with the upload's last result.
#include "qlbridge/QlBridge.h"

#include <cstring>
#include <string>
#include <thread>

namespace {
// The number in "<Name>n</Name>" of an answer, or -1.
int field(const std::string& answer, const std::string& name)
{
    const size_t at = answer.find("<" + name + ">");
    return at == std::string::npos ? -1 : std::stoi(answer.substr(at + name.size() + 2));
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "upload") == 0) {
        selectAdapter("0");
        sendCommand(("<Upload><Address>" + std::string(argv[2]) + "</Address></Upload>").c_str());
        for (;;) {
            char* out = nullptr;
            getSingleInfo("UpdateProcess", "0", &out);
            const std::string answer = out ? out : "";
            const int percentage = field(answer, "Percentage");
            if (percentage == 0 || percentage == 100)
                return field(answer, "LastRet");
            std::this_thread::yield();
        }
    }
    selectAdapter("1");
    const std::string request = "<Big>" + std::string(5000, 'B') + "</Big>";
    return sendCommand(request.c_str());
}

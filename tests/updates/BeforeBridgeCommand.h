#pragma once
// A step of a test run just before the bridge library is handed a command: what another process
// could do after every check the program made before it sent the command. The test program's own
// sendCommand stands in for the bridge library's and hands every call on.
#include <functional>
#include <string>

namespace tw::test {

class BeforeBridgeCommand {
public:
    /** The request as the bridge library is to receive it. */
    using Step = std::function<void(const std::string& request)>;

    /** While this lives, `step` runs before each command, on the sending thread. One at a time. */
    explicit BeforeBridgeCommand(Step step);
    ~BeforeBridgeCommand();
    BeforeBridgeCommand(const BeforeBridgeCommand&) = delete;
    BeforeBridgeCommand& operator=(const BeforeBridgeCommand&) = delete;
};

} // namespace tw::test

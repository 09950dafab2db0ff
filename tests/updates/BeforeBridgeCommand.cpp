/*
 * Puts a step in front of the bridge library's sendCommand. The object stores the step in a
 * mutex-guarded static and clears it when destroyed; sendCommand() copies it, runs it unlocked and
 * then calls the library's function found by dlsym.
 */
#include "BeforeBridgeCommand.h"

#include <cstdint>
#include <dlfcn.h>
#include <mutex>

namespace beforecommand {

std::mutex& guard()
{
    static std::mutex mutex;
    return mutex;
}

tw::test::BeforeBridgeCommand::Step& current()
{
    static tw::test::BeforeBridgeCommand::Step step;
    return step;
}

} // namespace beforecommand

namespace tw::test {

BeforeBridgeCommand::BeforeBridgeCommand(Step step)
{
    const std::lock_guard<std::mutex> lock(beforecommand::guard());
    beforecommand::current() = std::move(step);
}

BeforeBridgeCommand::~BeforeBridgeCommand()
{
    const std::lock_guard<std::mutex> lock(beforecommand::guard());
    beforecommand::current() = nullptr;
}

} // namespace tw::test

// The device layer of this program reaches the bridge library's sendCommand here first.
extern "C" uint8_t sendCommand(const char* request)
{
    using Send = uint8_t (*)(const char*);
    static const Send real = reinterpret_cast<Send>(::dlsym(RTLD_NEXT, "sendCommand"));
    tw::test::BeforeBridgeCommand::Step step;
    {
        const std::lock_guard<std::mutex> lock(beforecommand::guard());
        step = beforecommand::current();
    }
    // A null request skips the step, since no std::string can be built from it, but is still
    // handed on.
    if (step && request)
        step(request);
    return real(request);
}

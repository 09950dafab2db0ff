// platform::SystemExtensions served by the simulated machine's driver state.
#include "World.h"

#include "platform/SystemExtensions.h"

namespace platform {

std::optional<std::string> SystemExtensions::enabledDriverExtensionVersion()
{
    const sim::DriverState driver = sim::World::instance().driver();
    if (!driver.dextEnabled)
        return std::nullopt;
    return driver.dextVersion;
}

bool SystemExtensions::kernelExtensionLoaded()
{
    return sim::World::instance().driver().kextLoaded;
}

}  // namespace platform

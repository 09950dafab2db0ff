// platform::SystemLog on the simulated machine: entries go to the machine's in-memory log.
#include "platform/SystemLog.h"

#include "World.h"

namespace platform {

void SystemLog::write(Priority priority, const std::string& message)
{
    sim::World::instance().systemLog().append(priority, message);
}

} // namespace platform

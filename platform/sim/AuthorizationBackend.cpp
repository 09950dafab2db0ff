// platform::Authorization served by the simulated machine: the machine's user has administrator
// rights or not, and a privileged start is recorded by the machine, never run (the program it
// would start is this one).
#include "World.h"

#include "platform/Authorization.h"

namespace platform {

bool Authorization::processHasAdminRights() { return sim::World::instance().access().processIsAdmin; }

bool Authorization::executeWithPrivileges(const std::string& program, const std::vector<std::string>& arguments)
{
    if (program.empty() || program.front() != '/')
        return false;
    return sim::World::instance().recordPrivilegedStart(program, arguments);
}

}  // namespace platform

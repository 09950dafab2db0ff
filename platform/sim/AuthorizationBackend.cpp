// platform::Authorization served by the simulated machine: the machine's user has administrator
// rights or not and answers the system's prompt from the machine's access state. A privileged
// start is recorded by the machine; only a tool the machine simulates (the disk utility) is then
// run, so nothing real is ever started with rights (the installer's start would be this program).
#include "World.h"

#include "platform/Authorization.h"
#include "platform/Tools.h"

namespace platform {

bool Authorization::processHasAdminRights()
{
    return sim::World::instance().access().processIsAdmin;
}

bool Authorization::executeWithPrivileges(const std::string& program, const std::vector<std::string>& arguments)
{
    if (program.empty() || program.front() != '/')
        return false;
    return sim::World::instance().recordPrivilegedStart(program, arguments);
}

uint64_t Authorization::createReference()
{
    return sim::World::instance().authorization().create();
}

bool Authorization::copyAdminRight(uint64_t reference, const std::string& toolPath, bool interactionAllowed)
{
    sim::World& world = sim::World::instance();
    if (toolPath.empty())
        return false;
    if (world.authorization().holds(reference, toolPath))
        return true;
    // The prompt: the machine's user answers it.
    if (!interactionAllowed || !world.access().authorizationGranted)
        return false;
    return world.authorization().grant(reference, toolPath);
}

void Authorization::freeReference(uint64_t reference)
{
    sim::World::instance().authorization().free(reference);
}

bool Authorization::executeWithAdminRight(uint64_t reference, const std::string& program,
                                          const std::vector<std::string>& arguments, PrivilegedRun* run)
{
    if (run)
        *run = PrivilegedRun();
    if (program.empty() || program.front() != '/' || !sim::World::instance().authorization().holds(reference, program))
        return false;
    sim::World& world = sim::World::instance();
    if (!world.recordPrivilegedStart(program, arguments))
        return false;
    if (world.tools().simulatedToolName(program).empty())
        return true; // recorded, never run
    ToolResult result;
    if (Tools::run(program, arguments, &result) != ret::kSuccess)
        return false;
    if (run) {
        run->exitStatus = result.exitStatus;
        run->output = result.output.substr(0, kOutputLimit);
    }
    return true;
}

} // namespace platform

// platform::Authorization served by the simulated machine: the machine's user has administrator
// rights or not and answers the system's prompt from the machine's access state. A privileged
// start is recorded by the machine; only a tool the machine simulates (the disk utility) is then
// run, so nothing real is ever started with rights (the installer's start would be this program).
#include "World.h"

#include "platform/Authorization.h"
#include "platform/Tools.h"

#include <map>
#include <mutex>
#include <set>

namespace platform {

namespace {

struct References {
    static constexpr size_t kMaxReferences = 256;
    static constexpr size_t kMaxRights = 64;
    std::mutex mutex;
    uint64_t next = 1;
    std::map<uint64_t, std::set<std::string>> rights;
};

References& references()
{
    static References instance;
    return instance;
}

bool holdsRight(uint64_t reference, const std::string& path)
{
    References& all = references();
    std::lock_guard<std::mutex> lock(all.mutex);
    const auto found = all.rights.find(reference);
    return found != all.rights.end() && found->second.count(path) != 0;
}

} // namespace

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
    References& all = references();
    std::lock_guard<std::mutex> lock(all.mutex);
    if (all.rights.size() >= References::kMaxReferences)
        return 0;
    const uint64_t reference = all.next++;
    all.rights[reference];
    return reference;
}

bool Authorization::copyAdminRight(uint64_t reference, const std::string& toolPath, bool interactionAllowed)
{
    if (toolPath.empty())
        return false;
    if (holdsRight(reference, toolPath))
        return true;
    // The prompt: the machine's user answers it.
    if (!interactionAllowed || !sim::World::instance().access().authorizationGranted)
        return false;
    References& all = references();
    std::lock_guard<std::mutex> lock(all.mutex);
    const auto found = all.rights.find(reference);
    if (found == all.rights.end() || found->second.size() >= References::kMaxRights)
        return false;
    found->second.insert(toolPath);
    return true;
}

void Authorization::freeReference(uint64_t reference)
{
    References& all = references();
    std::lock_guard<std::mutex> lock(all.mutex);
    all.rights.erase(reference);
}

bool Authorization::executeWithAdminRight(uint64_t reference, const std::string& program,
                                          const std::vector<std::string>& arguments, PrivilegedRun* run)
{
    if (run)
        *run = PrivilegedRun();
    if (program.empty() || program.front() != '/' || !holdsRight(reference, program))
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

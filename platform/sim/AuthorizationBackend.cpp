// platform::Authorization served by the simulated machine: the machine's user has administrator
// rights or not and answers the system's prompt from the machine's access state. A privileged
// start is recorded by the machine; only a tool the machine simulates (the disk utility) is then
// run, so nothing real is ever started with rights (the installer's start would be this program).
// Whether the program is frontmost is the machine's to say; a return to the front is recorded.
// The process's users are the machine's, so a test can play an elevated process without being one.
#include "World.h"

#include "platform/Authorization.h"
#include "platform/Tools.h"

#include <cstdio>
#include <cstdlib>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>

namespace platform {

// The simulated machine's accounts are the computer's own, and Linux has no one administrators'
// group: the distributions give the rights to "sudo" or "wheel", and some kept "admin".
bool Authorization::isAdministratorGroup(const std::string& groupName)
{
    return groupName == "admin" || groupName == "sudo" || groupName == "wheel";
}

std::vector<uint32_t> Authorization::groupsOf(uint32_t uid, uint32_t primaryGid)
{
    std::vector<uint32_t> groups{primaryGid};
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* account = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &account) != 0 || !account)
        return groups;
    int count = 256;
    std::vector<gid_t> listed(static_cast<size_t>(count));
    if (::getgrouplist(account->pw_name, primaryGid, listed.data(), &count) >= 0 && count > 0)
        groups.assign(listed.begin(), listed.begin() + count);
    return groups;
}

Authorization::ProcessUser Authorization::processUserAtStart()
{
    // Read from the machine file alone: building the machine here would set up its state anew in
    // every process that loads the platform, tools started by a running program among them.
    const ProcessUser own{::getuid(), ::getgid(), ::geteuid()};
    const char* machineFile = std::getenv("TARNWELL_MACHINE");
    if (!machineFile || !*machineFile)
        return own;
    sim::AccessState access;
    std::string error;
    if (sim::World::accessOfMachineFile(machineFile, &access, &error))
        return ProcessUser{access.realUid, access.realGid, access.effectiveUid};
    // The file cannot say on whose behalf the process runs. Without rights there is nothing to
    // misuse: the process stays itself, and the machine reader refuses the file with its own line.
    // With them, going on as the administrator working for himself would turn a start on a user's
    // behalf into the administrator's own, with all the environment its starter handed on: the
    // program stops here, before anything else of it starts. (The simulated system log is this
    // process's own and ends with it: the error output is where the refusal can be read.)
    if (::geteuid() != 0)
        return own;
    std::fprintf(stderr,
                 "tarnwell: machine file %s not used: %s\n"
                 "tarnwell: the program cannot tell on whose behalf it runs with the administrator's rights; it "
                 "does not start.\n",
                 machineFile, error.c_str());
    std::_Exit(EXIT_FAILURE);
}

bool Authorization::processHasAdminRights()
{
    return sim::World::instance().access().processIsAdmin;
}

bool Authorization::executeWithPrivileges(const std::string& program, const std::vector<std::string>& arguments,
                                          const std::vector<std::string>& environment)
{
    if (program.empty() || program.front() != '/')
        return false;
    // The system asks the machine's user for the rights.
    sim::World& world = sim::World::instance();
    return world.access().authorizationGranted && world.recordPrivilegedStart(program, arguments, &environment);
}

Authorization::ProcessUser Authorization::processUser()
{
    const sim::AccessState access = sim::World::instance().access();
    return ProcessUser{access.realUid, access.realGid, access.effectiveUid};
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

Authorization::Status Authorization::executeWithAdminRight(uint64_t reference, const std::string& program,
                                                           const std::vector<std::string>& arguments,
                                                           PrivilegedRun* run)
{
    if (run)
        *run = PrivilegedRun();
    sim::World& world = sim::World::instance();
    if (const Status scripted = world.authorization().takeRunFailure())
        return scripted;
    // The system starts the program through a helper, which cannot start a relative path.
    if (program.empty() || program.front() != '/')
        return kToolExecuteFailure;
    if (!world.authorization().holds(reference, program))
        return kDenied;
    if (!world.recordPrivilegedStart(program, arguments))
        return kInternal; // the start could not be made
    if (world.tools().simulatedToolName(program).empty())
        return kSuccess; // recorded, never run
    ToolResult result;
    if (Tools::run(program, arguments, &result) != ret::kSuccess)
        return kToolExecuteFailure;
    if (run) {
        run->exitStatus = result.exitStatus;
        run->output = result.output.substr(0, kOutputLimit);
    }
    return kSuccess;
}

bool Authorization::applicationIsFrontmost()
{
    return sim::World::instance().access().frontmost;
}

void Authorization::returnApplicationToFront()
{
    // Recorded at once: the machine has no main thread of the program's to wait for.
    sim::World::instance().returnToFront();
}

} // namespace platform

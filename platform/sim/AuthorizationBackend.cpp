// platform::Authorization served by the simulated machine: the machine's user has administrator
// rights or not and answers the system's prompt from the machine's access state. A privileged
// start is recorded by the machine; only a tool the machine simulates (the disk utility) is then
// run, so nothing real is ever started with rights (the installer's start would be this program).
// The process's users are the machine's, so a test can play an elevated process without being one.
#include "World.h"

#include "platform/Authorization.h"
#include "platform/Tools.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>

namespace platform {

namespace {

// Whether `user` holds `bits` (as owner bits: 0200 write, 0100 search) on the entry described by
// `info`, the way the kernel judges it: owner class, else group class, else the others.
bool holds(const struct stat& info, uint32_t uid, const std::vector<uint32_t>& groups, unsigned bits)
{
    if (uid == 0)
        return true;
    if (info.st_uid == uid)
        return (info.st_mode & bits) == bits;
    for (uint32_t group : groups)
        if (info.st_gid == group)
            return (info.st_mode & (bits >> 3)) == (bits >> 3);
    return (info.st_mode & (bits >> 6)) == (bits >> 6);
}

} // namespace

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

bool Authorization::processHasAdminRights()
{
    return sim::World::instance().access().processIsAdmin;
}

bool Authorization::executeWithPrivileges(const std::string& program, const std::vector<std::string>& arguments,
                                          const std::vector<std::string>& environment)
{
    if (program.empty() || program.front() != '/')
        return false;
    return sim::World::instance().recordPrivilegedStart(program, arguments, &environment);
}

Authorization::ProcessUser Authorization::processUser()
{
    const sim::AccessState access = sim::World::instance().access();
    return ProcessUser{access.realUid, access.realGid, access.effectiveUid};
}

bool Authorization::realUserMayWrite(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (path.empty() || path.front() != '/' || slash + 1 == path.size())
        return false;
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    const ProcessUser user = processUser();
    const std::vector<uint32_t> groups = groupsOf(user.realUid, user.realGid);
    struct stat folderInfo {};
    if (::stat(folder.c_str(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode) ||
        !holds(folderInfo, user.realUid, groups, S_IWUSR | S_IXUSR))
        return false;
    struct stat fileInfo {};
    if (::lstat(path.c_str(), &fileInfo) != 0)
        return true; // a new file in a folder the user may write
    if (!S_ISREG(fileInfo.st_mode) || !holds(fileInfo, user.realUid, groups, S_IWUSR))
        return false;
    // In a sticky folder only the file's or the folder's owner may replace the file.
    return !(folderInfo.st_mode & S_ISVTX) || user.realUid == 0 || fileInfo.st_uid == user.realUid ||
           folderInfo.st_uid == user.realUid;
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

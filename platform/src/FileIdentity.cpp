// The file-system identity on Linux: the file-system user and group and the supplementary groups,
// set with the raw system calls, which change the calling thread alone (the C library's wrappers of
// setgroups and its kin change every thread of the process). A thread inherits the identity of
// the thread that starts it; an executed program starts again from its effective user. On macOS
// the per-thread user identity is not passed on to new threads: there each thread the program
// starts takes it where the thread starts.
#include "platform/FileIdentity.h"

#include "platform/Authorization.h"
#include "platform/Paths.h"
#include "platform/SystemLog.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

// Defined by a program that is one of the administrator's own tools (TARNWELL_ADMINISTRATOR_TOOL).
extern "C" {
__attribute__((weak)) extern const int tarnwellAdministratorTool;
}

namespace platform {

namespace {

struct Identity {
    uid_t uid = 0;
    gid_t gid = 0;
    std::vector<gid_t> groups;
};

// Both calls answer the previous value; -1 changes nothing, so it reads the current one.
uid_t currentFsUid()
{
    return static_cast<uid_t>(::syscall(SYS_setfsuid, static_cast<uid_t>(-1)));
}

gid_t currentFsGid()
{
    return static_cast<gid_t>(::syscall(SYS_setfsgid, static_cast<gid_t>(-1)));
}

std::vector<gid_t> currentGroups()
{
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<size_t>(count > 0 ? count : 0), 0);
    if (count > 0 && ::getgroups(count, groups.data()) != count)
        groups.clear();
    return groups;
}

// Takes `identity` for the calling thread; true when the kernel reports it taken. The groups and
// the group go first when giving the rights up, the user first when taking them back: without the
// administrator's user the rights to change groups are gone.
bool take(const Identity& identity)
{
    const bool toAdministrator = identity.uid == 0;
    bool ok = true;
    if (toAdministrator)
        ::syscall(SYS_setfsuid, identity.uid);
    ok = ::syscall(SYS_setgroups, identity.groups.size(), identity.groups.data()) == 0 && ok;
    ::syscall(SYS_setfsgid, identity.gid);
    ok = ok && currentFsGid() == identity.gid;
    if (!toAdministrator)
        ::syscall(SYS_setfsuid, identity.uid);
    return ok && currentFsUid() == identity.uid;
}

// Who the administrator and the user are in the file system, read when the process first acts as
// the user (the user's groups come from the account database, read once for each user).
struct Identities {
    std::mutex mutex;
    Identity administrator;
    Identity user;
    bool userKnown = false;
};

Identities& identities()
{
    static Identities* known = new Identities; // kept for the life of the process, threads end late
    return *known;
}

Identity userIdentity()
{
    Identities& ids = identities();
    std::lock_guard<std::mutex> lock(ids.mutex);
    return ids.user;
}

Identity administratorIdentity()
{
    Identities& ids = identities();
    std::lock_guard<std::mutex> lock(ids.mutex);
    return ids.administrator;
}

void logError(const std::string& message, int error)
{
    SystemLog::write(SystemLog::Priority::Error, message + ": " + std::strerror(error));
}

// Administrator scopes open on this thread; the outermost one gives the user's identity back.
thread_local int administratorDepth = 0;
thread_local Identity returnTo;

// Takes the identity of user `uid` (primary group `gid`) for the calling thread, reading who the
// administrator and the user are the first time.
bool actAs(uint32_t uid, uint32_t gid)
{
    Identity user;
    {
        Identities& ids = identities();
        std::lock_guard<std::mutex> lock(ids.mutex);
        if (!ids.userKnown || ids.user.uid != uid || ids.user.gid != gid) {
            if (!ids.userKnown)
                ids.administrator = Identity{currentFsUid(), currentFsGid(), currentGroups()};
            const std::vector<uint32_t> groups = Authorization::groupsOf(uid, gid);
            ids.user = Identity{uid, gid, std::vector<gid_t>(groups.begin(), groups.end())};
            ids.userKnown = true;
        }
        user = ids.user;
    }
    errno = 0;
    if (take(user))
        return true;
    const int error = errno ? errno : EPERM;
    take(administratorIdentity());
    logError("The user's file identity (user " + std::to_string(uid) + ") could not be taken", error);
    return false;
}

// A program restarted with rights on a user's behalf is the user from its start, before any of
// its libraries starts a thread: the platform layer loads first.
__attribute__((constructor)) void actAsRealUserFromTheStart()
{
    if (&tarnwellAdministratorTool != nullptr)
        return;
    if (!FileIdentity::actAsRealUserAtLoad())
        std::_Exit(EXIT_FAILURE);
}

} // namespace

bool FileIdentity::actAsRealUserAtLoad()
{
    // Asks who runs the process without setting anything else up.
    if (::geteuid() != 0)
        return true;
    const Authorization::ProcessUser user = Authorization::processUserAtStart();
    if (user.realUid == user.effectiveUid || actAs(user.realUid, user.realGid))
        return true;
    // Started with the rights, the program's error output may reach no one: the administrator
    // finds why it did not start in the system log.
    const std::string refusal =
        "The program cannot work as user " + std::to_string(user.realUid) + " in the file system; it does not start.";
    std::fprintf(stderr, "%s\n", refusal.c_str());
    SystemLog::write(SystemLog::Priority::Error, refusal);
    return false;
}

bool FileIdentity::actAsRealUser()
{
    // Without the administrator's rights there are none to misuse, and nothing to switch.
    if (::geteuid() != 0 || !Paths::runsOnBehalfOfAnotherUser())
        return true;
    const Paths::StoreOwner owner = Paths::realUser();
    return actAs(owner.uid, owner.gid);
}

bool FileIdentity::actsAsRealUser()
{
    return currentFsUid() != ::geteuid();
}

uint32_t FileIdentity::fileUser()
{
    return currentFsUid();
}

AdministratorFileRights::AdministratorFileRights()
{
    if (administratorDepth > 0) {
        ++administratorDepth;
        switched_ = true;
        return;
    }
    if (!FileIdentity::actsAsRealUser())
        return;
    returnTo = userIdentity();
    returnTo.uid = currentFsUid();
    returnTo.gid = currentFsGid();
    errno = 0;
    if (!take(administratorIdentity())) {
        // Whatever follows is judged as the user's: it fails rather than act with the rights.
        const int error = errno ? errno : EPERM;
        take(returnTo);
        logError("The administrator's file rights could not be taken", error);
        return;
    }
    administratorDepth = 1;
    switched_ = true;
}

AdministratorFileRights::~AdministratorFileRights()
{
    if (!switched_ || --administratorDepth > 0)
        return;
    if (!take(returnTo)) {
        // A thread that cannot give the rights back must not go on with them.
        logError("The administrator's file rights could not be given back", errno ? errno : EPERM);
        std::abort();
    }
}

} // namespace platform

// The per-thread file identity on Linux: the file-system user and group and the supplementary
// groups, set with the raw system calls, which change the calling thread alone (the C library's
// wrappers of setgroups and its kin change every thread of the process).
#include "platform/UserFileIdentity.h"

#include "platform/Authorization.h"
#include "platform/Paths.h"
#include "platform/SystemLog.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// Switched scopes on this thread; the outermost one restores.
thread_local int switchedDepth = 0;

// Both calls answer the previous value; -1 changes nothing, so it reads the current one.
uid_t currentFsUid()
{
    return static_cast<uid_t>(::syscall(SYS_setfsuid, static_cast<uid_t>(-1)));
}

gid_t currentFsGid()
{
    return static_cast<gid_t>(::syscall(SYS_setfsgid, static_cast<gid_t>(-1)));
}

bool setGroups(const std::vector<gid_t>& groups)
{
    return ::syscall(SYS_setgroups, groups.size(), groups.data()) == 0;
}

// The identity the thread had before the switch.
struct Saved {
    uid_t uid = 0;
    gid_t gid = 0;
    std::vector<gid_t> groups;
};
thread_local Saved saved;

void restoreSaved()
{
    ::syscall(SYS_setfsuid, saved.uid);
    ::syscall(SYS_setfsgid, saved.gid);
    setGroups(saved.groups);
}

void logFailure(const std::string& what, int error)
{
    SystemLog::write(SystemLog::Priority::Error, "The user's file identity " + what + ": " + std::strerror(error));
}

} // namespace

UserFileIdentity::UserFileIdentity()
{
    if (switchedDepth > 0) {
        ++switchedDepth;
        switched_ = true;
        return;
    }
    // Without the administrator's rights there are none to misuse, and nothing to switch.
    if (!Paths::runsOnBehalfOfAnotherUser() || ::geteuid() != 0)
        return;
    const Paths::StoreOwner user = Paths::realUser();
    saved.uid = currentFsUid();
    saved.gid = currentFsGid();
    const int count = ::getgroups(0, nullptr);
    saved.groups.assign(static_cast<size_t>(count > 0 ? count : 0), 0);
    if (count > 0 && ::getgroups(count, saved.groups.data()) != count)
        saved.groups.clear();

    // The groups and the group first: giving up the user id drops the rights to change them.
    errno = 0;
    const bool switched = setGroups(Authorization::groupsOf(user.uid, user.gid)) &&
                          (::syscall(SYS_setfsgid, user.gid), true) && currentFsGid() == user.gid &&
                          (::syscall(SYS_setfsuid, user.uid), true) && currentFsUid() == user.uid;
    if (!switched) {
        const int error = errno ? errno : EPERM;
        restoreSaved();
        logFailure("(user " + std::to_string(user.uid) + ") could not be taken", error);
        held_ = false;
        return;
    }
    switchedDepth = 1;
    switched_ = true;
}

UserFileIdentity::~UserFileIdentity()
{
    if (!switched_ || --switchedDepth > 0)
        return;
    restoreSaved();
    if (currentFsUid() != saved.uid)
        logFailure("could not be given up", errno ? errno : EPERM);
}

bool UserFileIdentity::held() const
{
    return held_;
}

bool UserFileIdentity::active()
{
    return switchedDepth > 0;
}

uint32_t UserFileIdentity::fileUser()
{
    return active() ? Paths::realUser().uid : ::geteuid();
}

} // namespace platform

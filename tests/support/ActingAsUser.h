#pragma once
// Work done the way a program restarted with the administrator's rights on a user's behalf does
// it: on a thread that the file system takes for the user. Needs the administrator's rights (CI
// runs as root); the user needs no account.

#include "platform/FileIdentity.h"
#include "platform/Paths.h"
#include "sim/World.h"

#include <functional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <thread>

namespace tw::test {

/** Runs `become` and then, when it answers true, `body` on a thread of its own while the
 *  simulated machine's process runs with `access`; the machine's users are as before afterwards.
 *  What `become` answered. */
inline bool onThreadWithAccess(const platform::sim::AccessState& access, const std::function<bool()>& become,
                               const std::function<void()>& body)
{
    platform::sim::World& world = platform::sim::World::instance();
    const platform::sim::AccessState original = world.access();
    world.setAccess(access);
    bool became = false;
    std::thread([&] {
        became = become();
        if (became)
            body();
    }).join();
    world.setAccess(original);
    return became;
}

/** Runs `body` on a thread of its own that works in the file system as user `uid`, on whose behalf
 *  the simulated machine's process then runs with the administrator's rights; the machine's users
 *  are as before afterwards. False when the thread could not become the user. */
inline bool asRealUser(uint32_t uid, const std::function<void()>& body)
{
    platform::sim::AccessState elevated = platform::sim::World::instance().access();
    elevated.realUid = uid;
    elevated.realGid = uid;
    elevated.effectiveUid = 0;
    return onThreadWithAccess(
        elevated, [] { return platform::FileIdentity::actAsRealUser(); }, body);
}

/** Runs `body` on a thread of its own that works in the file system as user `uid` with no rights
 *  beyond his, as the program started by the user himself does: the simulated machine's process
 *  runs as that user, and the thread takes his file-system user and group and no other groups.
 *  False when the thread could not become the user. */
inline bool asUserHimself(uint32_t uid, const std::function<void()>& body)
{
    platform::sim::AccessState own = platform::sim::World::instance().access();
    own.realUid = uid;
    own.realGid = uid;
    own.effectiveUid = uid;
    const auto become = [uid] {
        // The raw calls change this thread alone; it ends with the body.
        ::syscall(SYS_setgroups, 0, nullptr);
        ::syscall(SYS_setfsgid, uid);
        ::syscall(SYS_setfsuid, uid);
        return platform::FileIdentity::fileUser() == uid;
    };
    return onThreadWithAccess(own, become, body);
}

/** The two starts of the program for a user: by the user himself, or restarted with the
 *  administrator's rights on his behalf. */
enum class Start { AsTheUser, Elevated };

inline std::string nameOf(Start start)
{
    return start == Start::AsTheUser ? "AsTheUser" : "Elevated";
}

inline void PrintTo(Start start, std::ostream* out)
{
    *out << nameOf(start);
}

/** Runs `body` as the file system sees user `uid` in the start `start`. */
inline bool actingInStart(Start start, uint32_t uid, const std::function<void()>& body)
{
    return start == Start::Elevated ? asRealUser(uid, body) : asUserHimself(uid, body);
}

/** Lets every user pass through the folders from the test's own folder down to `folder` (search
 *  rights only), as a user passes through the system's folders to his own. */
inline void letUsersPassTo(const std::string& folder)
{
    const std::string temp = platform::Paths::tempDir();
    const std::string top = temp.substr(0, temp.rfind('/'));
    for (std::string at = folder; at.size() >= top.size() && at.rfind(top, 0) == 0; at = at.substr(0, at.rfind('/'))) {
        struct stat info {};
        if (::stat(at.c_str(), &info) == 0)
            ::chmod(at.c_str(), (info.st_mode & 07777) | 0111);
        if (at == top)
            break;
    }
}

} // namespace tw::test

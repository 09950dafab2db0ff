// The store-file part of platform::Paths: plain POSIX, the same on every system.
#include "platform/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

Paths::StoreOwner Paths::realUser()
{
    return StoreOwner{::getuid(), ::getgid()};
}

bool Paths::runsOnBehalfOfAnotherUser()
{
    return ::getuid() != ::geteuid();
}

bool Paths::restrict(const std::string& path, unsigned mode, const StoreOwner* owner)
{
    // Opening without following a link and then changing the open object leaves no window in
    // which a planted link could redirect the change.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode));
    if (ok && owner && (info.st_uid != owner->uid || info.st_gid != owner->gid))
        ok = ::fchown(fd, owner->uid, owner->gid) == 0;
    if (ok && (info.st_mode & 07777) != mode)
        ok = ::fchmod(fd, mode) == 0;
    ::close(fd);
    return ok;
}

bool Paths::restrictForThisProcess(const std::string& path, unsigned mode)
{
    if (runsOnBehalfOfAnotherUser()) {
        const StoreOwner owner = realUser();
        return restrict(path, mode, &owner);
    }
    return restrict(path, mode, nullptr);
}

bool Paths::createPrivateFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    return regular;
}

} // namespace platform

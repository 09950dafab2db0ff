#include "models/StoreOwnership.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StoreOwnership {

Owner realUser()
{
    return Owner{::getuid(), ::getgid()};
}

bool runsOnBehalfOfAnotherUser()
{
    return ::getuid() != ::geteuid();
}

bool restrict(const QString& path, mode_t mode, const Owner* owner)
{
    const QByteArray native = QFile::encodeName(path);
    // Opening without following a link and then changing the open object leaves no window in
    // which a planted link could redirect the change.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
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

bool restrictForThisProcess(const QString& path, mode_t mode)
{
    if (runsOnBehalfOfAnotherUser()) {
        const Owner owner = realUser();
        return restrict(path, mode, &owner);
    }
    return restrict(path, mode, nullptr);
}

bool restrictOpenFile(QFileDevice& file)
{
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!runsOnBehalfOfAnotherUser())
        return true;
    const Owner user = realUser();
    return ::fchown(file.handle(), user.uid, user.gid) == 0;
}

bool createPrivateFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kFileMode);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace StoreOwnership

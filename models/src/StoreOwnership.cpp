#include "models/StoreOwnership.h"

#include "platform/Paths.h"

#include <QFile>
#include <QtDebug>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StoreOwnership {

// The rule lives in the platform layer, where the telemetry store, which sits below the models,
// uses it too; these are its Qt-facing names.

Owner realUser()
{
    const platform::Paths::StoreOwner owner = platform::Paths::realUser();
    return Owner{owner.uid, owner.gid};
}

bool runsOnBehalfOfAnotherUser()
{
    return platform::Paths::runsOnBehalfOfAnotherUser();
}

bool restrictOwnStore(const QString& path, mode_t mode)
{
    return platform::Paths::restrictOwnStore(QFile::encodeName(path).toStdString(), mode);
}

bool restrictOpenFile(QFileDevice& file)
{
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool openOwnStore(QFile& file, const QString& path, QIODevice::OpenMode mode, bool create)
{
    const bool reads = mode & QIODevice::ReadOnly;
    const bool writes = mode & QIODevice::WriteOnly;
    const int access = reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY;
    // Not blocking: a planted FIFO must not hold the opener.
    const int flags = access | (mode & QIODevice::Append ? O_APPEND : 0) | (create && writes ? O_CREAT : 0) |
                      O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int fd = ::open(QFile::encodeName(path).constData(), flags, kFileMode);
    if (fd < 0)
        return false;
    if (!platform::Paths::isOwnStoreFile(fd)) {
        qWarning("%s is not this user's own file; it is not used", qPrintable(path));
        ::close(fd);
        return false;
    }
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool openKeptStore(QFile& file, const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool createPrivateFile(const QString& path)
{
    return platform::Paths::createPrivateFile(QFile::encodeName(path).toStdString());
}

} // namespace StoreOwnership

// The store-file part of platform::Paths: plain POSIX, the same on every system.
#include "platform/Paths.h"

#include "platform/Authorization.h"
#include "platform/UserFileIdentity.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

Paths::StoreOwner Paths::realUser()
{
    const Authorization::ProcessUser user = Authorization::processUser();
    return StoreOwner{user.realUid, user.realGid};
}

bool Paths::runsOnBehalfOfAnotherUser()
{
    const Authorization::ProcessUser user = Authorization::processUser();
    return user.realUid != user.effectiveUid;
}

bool Paths::isOwnStoreFile(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1 &&
           info.st_uid == UserFileIdentity::fileUser();
}

bool Paths::restrictOwnStore(const std::string& path, unsigned mode)
{
    // Opening without following a link and then changing the open object leaves no window in
    // which a planted link could redirect the change.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && info.st_uid == UserFileIdentity::fileUser() &&
              (S_ISDIR(info.st_mode) || isOwnStoreFile(fd));
    if (ok && (info.st_mode & 07777) != mode)
        ok = ::fchmod(fd, mode) == 0;
    ::close(fd);
    return ok;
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

std::optional<std::string> Paths::readBoundedFile(const std::string& path, size_t limit)
{
    // Not blocking: a planted FIFO must not hold the reader.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<uint64_t>(info.st_size) > limit) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got == 0)
            break;
        // A failed read, or a file that grew past the bound while it was read, is no whole file.
        if (got < 0 || bytes.size() + static_cast<size_t>(got) > limit) {
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return bytes;
}

bool Paths::writeAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += static_cast<size_t>(put);
    }
    return true;
}

} // namespace platform

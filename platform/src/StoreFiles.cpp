// The store-file part of platform::Paths: plain POSIX, the same on every system.
#include "platform/Paths.h"

#include "platform/Authorization.h"
#include "platform/FileIdentity.h"
#include "platform/SystemLog.h"

#include <cerrno>
#include <cstring>
#include <functional>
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
           info.st_uid == FileIdentity::fileUser();
}

bool Paths::restrictOwnStore(const std::string& path, unsigned mode)
{
    // Opening without following a link and then changing the open object leaves no window in
    // which a planted link could redirect the change.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && info.st_uid == FileIdentity::fileUser() &&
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

namespace {

enum class Read { Whole, Failed, TooLarge };

// Hands what the open file `fd` holds to `take` chunk by chunk, at most `limit` bytes in all;
// a file that grows past the bound while it is read is too large. `take` answers false to stop.
Read readChunks(int fd, uint64_t limit, const std::function<bool(const char*, size_t)>& take)
{
    uint64_t total = 0;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got == 0)
            return Read::Whole;
        if (got < 0)
            return Read::Failed;
        total += static_cast<uint64_t>(got);
        if (total > limit)
            return Read::TooLarge;
        if (!take(buffer, static_cast<size_t>(got)))
            return Read::Failed;
    }
}

void logStore(const std::string& path, const std::string& what)
{
    SystemLog::write(SystemLog::Priority::Warning, "The store " + path + " " + what);
}

// The name gives way to the store made after it; unlinking a name touches no file behind it.
Paths::StoreFound giveWay(const std::string& path, const std::string& why)
{
    if (::unlink(path.c_str()) != 0) {
        logStore(path, why + " and its name cannot be freed (" + std::strerror(errno) + "); it is not used");
        return Paths::StoreFound::Unusable;
    }
    logStore(path, why + "; a new store takes its name");
    return Paths::StoreFound::GaveWay;
}

// Copies what `from` holds, at most `limit` bytes, into a new owner-only file beside `path` and
// puts that file under the name. False, with nothing left behind, when any step fails.
bool carryOver(int from, const std::string& path, uint64_t limit, std::string* why)
{
    std::string temporary = path + ".XXXXXX";
    const int to = ::mkstemp(temporary.data()); // owner-only, made anew, never through a link
    if (to < 0) {
        *why = std::string("no new file can be made beside it: ") + std::strerror(errno);
        return false;
    }
    ::fcntl(to, F_SETFD, FD_CLOEXEC);
    bool written = true;
    const Read read = readChunks(from, limit, [&](const char* bytes, size_t length) {
        return written = Paths::writeAll(to, std::string(bytes, length));
    });
    bool ok = read == Read::Whole;
    if (!ok)
        *why = read == Read::TooLarge ? "it grew past " + std::to_string(limit) + " bytes"
               : written              ? std::string("it cannot be read: ") + std::strerror(errno)
                                      : std::string("the copy cannot be written: ") + std::strerror(errno);
    ok = ok && ::fsync(to) == 0;
    ok = (::close(to) == 0) && ok;
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        *why = std::string("the copy cannot take its name: ") + std::strerror(errno);
        ok = false;
    }
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

} // namespace

Paths::StoreFound Paths::adoptStore(const std::string& path, uint64_t limit)
{
    // Not blocking: a planted FIFO must not hold the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return StoreFound::Missing;
        if (errno == EISDIR) {
            logStore(path, "is a folder; it is not used");
            return StoreFound::Unusable;
        }
        return giveWay(path,
                       errno == ELOOP ? "is a link" : std::string("cannot be read (") + std::strerror(errno) + ")");
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool folder = S_ISDIR(info.st_mode);
        ::close(fd);
        if (folder) {
            logStore(path, "is a folder; it is not used");
            return StoreFound::Unusable;
        }
        return giveWay(path, "is not a file");
    }
    if (isOwnStoreFile(fd)) {
        ::close(fd);
        return StoreFound::Own;
    }
    if (static_cast<uint64_t>(info.st_size) > limit) {
        ::close(fd);
        return giveWay(path, "is not this user's own file and larger than " + std::to_string(limit) + " bytes");
    }
    std::string why;
    const bool carried = carryOver(fd, path, limit, &why);
    ::close(fd);
    if (!carried)
        return giveWay(path, "is not this user's own file and " + why);
    logStore(path, "was not this user's own file (owner " + std::to_string(info.st_uid) + ", " +
                       std::to_string(info.st_nlink) + " link(s)); its content now lies in a file of the user's own");
    return StoreFound::CarriedOver;
}

std::optional<std::string> Paths::readBoundedFile(const std::string& path, size_t limit)
{
    // Not blocking: a planted FIFO must not hold the reader.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    // A second name is refused: whoever could make one may have given a file he cannot read a
    // name where a reader with more rights looks.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1 ||
        static_cast<uint64_t>(info.st_size) > limit) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    const Read read = readChunks(fd, limit, [&bytes](const char* chunk, size_t length) {
        bytes.append(chunk, length);
        return true;
    });
    ::close(fd);
    // A failed read, or a file that grew past the bound while it was read, is no whole file.
    if (read != Read::Whole)
        return std::nullopt;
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

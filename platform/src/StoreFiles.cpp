// The store-file part of platform::Paths: plain POSIX, the same on every system.
#include "platform/Paths.h"

#include "StoreCopy.h"

#include "platform/Authorization.h"
#include "platform/FileIdentity.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

using storecopy::Copied;
using storecopy::logStore;

// How many names beside a store are looked at for what an unfinished carry-over of it left.
constexpr size_t kMaxLooked = 10000;

// What the open file `fd` holds, read whole, when it is a regular file with a single name and at
// most `limit` bytes; the file is closed.
std::optional<std::string> readBoundedOpen(int fd, size_t limit)
{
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
    const storecopy::Read read = storecopy::readChunks(fd, limit, [&bytes](const char* chunk, size_t length) {
        bytes.append(chunk, length);
        return true;
    });
    ::close(fd);
    // A failed read, or a file that grew past the bound while it was read, is no whole file.
    if (read != storecopy::Read::Whole)
        return std::nullopt;
    return bytes;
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

// What could not be made ours this time stays as it was; the next start tries again.
Paths::StoreFound keep(const std::string& path, const std::string& why)
{
    logStore(path, why + "; it stays as it was, is not replaced in this run and is tried again at the next start");
    return Paths::StoreFound::Kept;
}

// The name a carry-over gives the copy of the store at `path` (a path or a bare name), less the
// letters mkstemp draws.
std::string copyPrefix(const std::string& path)
{
    return path + "." + storecopy::kCarryOverMark + "-";
}

// Removes what a carry-over of the store at `path` that the process did not finish left beside it:
// its copy (copyPrefix and the letters mkstemp draws) and what readying the copy made under the
// copy's name, a dot and more. Nothing else beside the store goes, whatever its name: a copy the
// user made of it is his. Only our own regular files with a single name go: another's file, a link
// or a second name of a file elsewhere under such a name is none of ours.
void removeUnfinishedCopies(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string copy = copyPrefix(path.substr(slash == std::string::npos ? 0 : slash + 1));
    const int in = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (in < 0)
        return;
    std::vector<std::string> removed;
    for (const std::string& name : storecopy::namesIn(in, kMaxLooked)) {
        if (name.compare(0, copy.size(), copy) != 0 ||
            !storecopy::isDrawn(name.substr(copy.size(), storecopy::kDrawnLetters)))
            continue;
        const size_t end = copy.size() + storecopy::kDrawnLetters;
        if (name.size() > end && name[end] != '.')
            continue;
        struct stat info {};
        if (::fstatat(in, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            info.st_nlink == 1 && info.st_uid == FileIdentity::fileUser() && ::unlinkat(in, name.c_str(), 0) == 0)
            removed.push_back(name);
    }
    ::close(in);
    if (!removed.empty()) {
        std::string names;
        for (const std::string& name : removed)
            names += (names.empty() ? "" : ", ") + name;
        logStore(path, "was being carried over when the process ended; what that left beside it is removed: " + names);
    }
}

// Copies what `from` holds, at most `limit` bytes, into a new owner-only file beside `path`, has
// `prepare` ready it and puts that file under the name. Anything but Whole leaves nothing behind,
// with `why` said.
Copied carryOver(int from, const std::string& path, uint64_t limit, const Paths::PrepareCopy& prepare, std::string* why)
{
    removeUnfinishedCopies(path);
    std::string temporary = copyPrefix(path) + "XXXXXX";
    const int to = ::mkstemp(temporary.data()); // owner-only, made anew, never through a link
    if (to < 0) {
        *why = std::string("no new file can be made beside it: ") + std::strerror(errno);
        return Copied::Unwritable;
    }
    ::fcntl(to, F_SETFD, FD_CLOEXEC);
    int error = 0;
    Copied copied = storecopy::copyContent(from, to, limit, &error);
    if (::close(to) != 0 && copied == Copied::Whole) {
        error = errno;
        copied = Copied::Unwritable;
    }
    const std::string unready = copied == Copied::Whole ? storecopy::ready(prepare, temporary) : std::string();
    if (!unready.empty()) {
        *why = unready + "; the copy is removed";
        copied = Copied::Unwritable;
    } else if (copied == Copied::Whole && ::rename(temporary.c_str(), path.c_str()) != 0) {
        *why = std::string("the copy cannot take its name: ") + std::strerror(errno);
        copied = Copied::Unwritable;
    } else if (copied == Copied::TooLarge) {
        *why = "it grew past " + std::to_string(limit) + " bytes";
    } else if (copied != Copied::Whole) {
        *why = std::string(copied == Copied::Unreadable ? "it cannot be read: " : "the copy cannot be written: ") +
               std::strerror(error);
    }
    if (copied != Copied::Whole)
        ::unlink(temporary.c_str());
    return copied;
}

// What the name holds when it cannot even be opened for reading (errno `error`).
Paths::StoreFound adoptUnopened(const std::string& path, int error)
{
    if (error == ENOENT)
        return Paths::StoreFound::Missing;
    if (error == ELOOP)
        return giveWay(path, "is a link");
    const std::string why = std::string("cannot be read (") + std::strerror(error) + ")";
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT ? Paths::StoreFound::Missing : keep(path, why);
    if (S_ISDIR(info.st_mode)) {
        logStore(path, "is a folder; it is not used");
        return Paths::StoreFound::Unusable;
    }
    if (!S_ISREG(info.st_mode))
        return giveWay(path, "is not a file");
    // Only another's file that this user may not read at all gives way; our own file keeps what it
    // holds, and a failure of the moment (no file handle left, a disk error) passes.
    const bool refused = error == EACCES || error == EPERM;
    if (refused && info.st_uid != FileIdentity::fileUser())
        return giveWay(path, why);
    return keep(path, refused ? "is this user's own file but " + why : why);
}

} // namespace

Paths::StoreFound Paths::adoptStore(const std::string& path, uint64_t limit, const PrepareCopy& prepare)
{
    for (int attempt = 1;; ++attempt) {
        // Not blocking: a planted FIFO must not hold the start.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return adoptUnopened(path, errno);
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
        // Replaced under its name since it was opened (this user's program wrote the store anew, or
        // SQLite ended a journal): a copy of the file that went would bring it back. The name is
        // looked at again.
        if (info.st_nlink == 0) {
            ::close(fd);
            if (attempt < 3)
                continue;
            return keep(path, "is replaced again and again while it is looked at");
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
        const Copied copied = carryOver(fd, path, limit, prepare, &why);
        ::close(fd);
        if (copied == Copied::TooLarge)
            return giveWay(path, "is not this user's own file and " + why);
        if (copied != Copied::Whole)
            return keep(path, "is not this user's own file and " + why);
        logStore(path, "was not this user's own file (owner " + std::to_string(info.st_uid) + ", " +
                           std::to_string(info.st_nlink) +
                           " link(s)); its content now lies in a file of the user's own");
        return StoreFound::CarriedOver;
    }
}

Paths::StoreFound Paths::adoptCache(const std::string& path)
{
    // Not blocking: a planted FIFO must not hold the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return adoptUnopened(path, errno);
    struct stat info {};
    const bool looked = ::fstat(fd, &info) == 0;
    const bool own = looked && isOwnStoreFile(fd) && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    ::close(fd);
    if (own)
        return StoreFound::Own;
    if (looked && S_ISDIR(info.st_mode)) {
        logStore(path, "is a folder; it is not used");
        return StoreFound::Unusable;
    }
    if (!looked || !S_ISREG(info.st_mode))
        return giveWay(path, "is not a file");
    // Whoever could write it may have named what is later downloaded and run.
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    return giveWay(path, "is a cache another account could have written (owner " + std::to_string(info.st_uid) +
                             ", mode " + mode + ", " + std::to_string(info.st_nlink) +
                             " link(s)); it is not carried over and is fetched again");
}

std::optional<std::string> Paths::readBoundedFile(const std::string& path, size_t limit)
{
    // Not blocking: a planted FIFO must not hold the reader.
    return readBoundedOpen(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC), limit);
}

std::optional<std::string> Paths::readBoundedFileBelow(const std::string& base, const std::string& relative,
                                                       size_t limit)
{
    std::vector<std::string> names;
    for (size_t start = 0; start <= relative.size();) {
        const size_t end = std::min(relative.find('/', start), relative.size());
        names.push_back(relative.substr(start, end - start));
        start = end + 1;
    }
    for (const std::string& name : names) {
        if (name.empty() || name == "." || name == "..")
            return std::nullopt;
    }
    // Each folder is opened from the one above it, so that nothing swapped in on the way is
    // followed.
    int folder = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (size_t i = 0; folder >= 0 && i + 1 < names.size(); ++i) {
        const int inner = ::openat(folder, names[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(folder);
        folder = inner;
    }
    if (folder < 0)
        return std::nullopt;
    const int fd = ::openat(folder, names.back().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    ::close(folder);
    return readBoundedOpen(fd, limit);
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

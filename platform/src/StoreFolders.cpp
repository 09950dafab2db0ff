// The store-folder part of platform::Paths: plain POSIX, the same on every system.
//
// An earlier version, run with the administrator's rights, left the store folders in the user's
// folders as the administrator's, open to every account. Such a folder cannot be given to the
// user, and while it stays on a store's path anyone may swap what lies in it. So the folder is
// carried over as a store file is: a new folder of the user's own is filled with copies of what
// the old one holds and takes its name, and the old folder, never changed, moves aside under a
// hidden name beside it (".<name>.earlier-XXXXXX") with everything in it, what could not be
// copied too. All of it is done relative to open folders, with no link followed, so nothing
// another account swaps in meanwhile can steer a step elsewhere.
#include "platform/Paths.h"

#include "StoreCopy.h"

#include "platform/FileIdentity.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <set>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

using storecopy::Copied;
using storecopy::logStore;

// Far more than the program's folders ever hold; what lies beyond stays in the old folder.
constexpr int kMaxDepth = 8;
constexpr size_t kMaxEntries = 10000;
constexpr uint64_t kMaxBytes = 1ull << 30;
// How many of the things left behind the log line names.
constexpr size_t kNamedLeft = 10;

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// An open folder, closed with its holder.
class OpenFolder {
public:
    explicit OpenFolder(int fd = -1) : fd_(fd) {}
    ~OpenFolder() { reset(); }
    OpenFolder(OpenFolder&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    OpenFolder& operator=(OpenFolder&& other) noexcept
    {
        if (this != &other) {
            reset();
            fd_ = other.fd_;
            other.fd_ = -1;
        }
        return *this;
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void reset()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

std::string errorText(int error)
{
    return std::strerror(error);
}

// What the copy of one old folder met.
struct Carrying {
    uint64_t fileLimit = 0;
    size_t entries = 0;
    uint64_t bytes = 0;
    std::vector<std::string> left; // what stays in the old folder only
    std::string failure;           // why a copy could not be written
};

void leave(Carrying& carrying, const std::string& where, const std::string& why)
{
    carrying.left.push_back(where + " (" + why + ")");
}

// Copies the regular file `name` of the old folder `from` into the new folder `to`. False when
// the copy could not be written; anything else the file is not stays, noted.
bool copyFile(int from, int to, const std::string& name, const std::string& where, Carrying& carrying)
{
    // Not blocking: a FIFO swapped in meanwhile must not hold the start.
    const int file = ::openat(from, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        leave(carrying, where, "cannot be read: " + errorText(errno));
        return true;
    }
    struct stat info {};
    if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(file);
        leave(carrying, where, "is not a file");
        return true;
    }
    const uint64_t size = static_cast<uint64_t>(info.st_size);
    if (size > carrying.fileLimit || carrying.bytes + size > kMaxBytes) {
        ::close(file);
        leave(carrying, where, "is too large");
        return true;
    }
    const int copy = ::openat(to, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (copy < 0) {
        carrying.failure = where + ": " + errorText(errno);
        ::close(file);
        return false;
    }
    int error = 0;
    Copied copied = storecopy::copyContent(file, copy, carrying.fileLimit, &error);
    ::close(file);
    if (::close(copy) != 0 && copied == Copied::Whole) {
        error = errno;
        copied = Copied::Unwritable;
    }
    if (copied == Copied::Unwritable) {
        carrying.failure = where + ": " + errorText(error);
        return false;
    }
    if (copied != Copied::Whole) {
        ::unlinkat(to, name.c_str(), 0);
        leave(carrying, where, copied == Copied::TooLarge ? "grew too large" : "cannot be read: " + errorText(error));
        return true;
    }
    carrying.bytes += size;
    return true;
}

// Copies what the old folder `from` holds into the new folder `to`, ours and owner-only: files
// whole, folders the same way. What cannot be copied stays in the old folder only, noted; false
// when a copy could not be written.
bool copyFolder(int from, int to, const std::string& where, int depth, Carrying& carrying)
{
    const int listed = ::openat(from, ".", kFolderFlags);
    DIR* listing = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!listing) {
        if (listed >= 0)
            ::close(listed);
        leave(carrying, where, "cannot be listed");
        return true;
    }
    bool written = true;
    while (written) {
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (!entry) {
            if (errno != 0)
                leave(carrying, where, "cannot be listed whole: " + errorText(errno));
            break;
        }
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string inner = where + "/" + name;
        if (++carrying.entries > kMaxEntries) {
            leave(carrying, inner, "and what follows it: too many entries");
            break;
        }
        struct stat info {};
        if (::fstatat(from, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // gone meanwhile
        if (S_ISREG(info.st_mode)) {
            written = copyFile(from, to, name, inner, carrying);
        } else if (!S_ISDIR(info.st_mode)) {
            leave(carrying, inner, S_ISLNK(info.st_mode) ? "is a link" : "is not a file");
        } else if (depth >= kMaxDepth) {
            leave(carrying, inner, "lies too deep");
        } else {
            const OpenFolder old(::openat(from, name.c_str(), kFolderFlags));
            if (!old) {
                leave(carrying, inner, "cannot be opened: " + errorText(errno));
                continue;
            }
            if (::mkdirat(to, name.c_str(), 0700) != 0) {
                carrying.failure = inner + ": " + errorText(errno);
                written = false;
                continue;
            }
            const OpenFolder made(::openat(to, name.c_str(), kFolderFlags));
            if (!made) {
                carrying.failure = inner + ": " + errorText(errno);
                written = false;
                continue;
            }
            written = copyFolder(old.fd(), made.fd(), inner, depth + 1, carrying);
        }
    }
    ::closedir(listing);
    return written;
}

// Removes what this process made in the new folder `in`, which no one else can write.
void removeMade(int in)
{
    const int listed = ::openat(in, ".", kFolderFlags);
    DIR* listing = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!listing) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(listing);
    for (const std::string& name : names) {
        if (::unlinkat(in, name.c_str(), 0) == 0)
            continue;
        const OpenFolder inner(::openat(in, name.c_str(), kFolderFlags));
        if (inner)
            removeMade(inner.fd());
        ::unlinkat(in, name.c_str(), AT_REMOVEDIR);
    }
}

// A new owner-only folder of ours in `parent` under a hidden name made from `name` and `kind`, as
// mkdtemp makes one; its name goes to `made`.
OpenFolder makeFolderBeside(int parent, const std::string& name, const char* kind, std::string* made)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = "." + name + "." + kind + "-";
        for (int i = 0; i < 6; ++i)
            candidate += letters[random() % (sizeof letters - 1)];
        if (::mkdirat(parent, candidate.c_str(), 0700) == 0) {
            *made = candidate;
            return OpenFolder(::openat(parent, candidate.c_str(), kFolderFlags));
        }
        if (errno != EEXIST)
            break;
    }
    return OpenFolder();
}

std::string listed(const std::vector<std::string>& left)
{
    std::string text;
    for (size_t i = 0; i < left.size() && i < kNamedLeft; ++i)
        text += (i == 0 ? "" : ", ") + left[i];
    if (left.size() > kNamedLeft)
        text += " and " + std::to_string(left.size() - kNamedLeft) + " more";
    return text;
}

// Carries the folder `name` of `parent` over into a new one of ours, `old` being it opened (or
// not, for a folder this user may not open). See the top of this file.
Paths::StoreFound carryOverFolder(int parent, const std::string& name, const OpenFolder& old, const std::string& path,
                                  const struct stat& found, uint64_t fileLimit)
{
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(found.st_mode & 07777));
    const std::string was = "was another's folder (owner " + std::to_string(found.st_uid) + ", mode " + mode + ")";
    const auto keep = [&](const std::string& why) {
        logStore(path, was + " and " + why +
                           "; it stays as it was, with the stores in it, and is tried again at the next start");
        return Paths::StoreFound::Kept;
    };
    std::string fresh;
    const OpenFolder made = makeFolderBeside(parent, name, "new", &fresh);
    if (!made)
        return keep("no new folder can be made beside it: " + errorText(errno));
    Carrying carrying;
    carrying.fileLimit = fileLimit;
    const bool written =
        old ? copyFolder(old.fd(), made.fd(), path, 0, carrying) : (leave(carrying, path, "cannot be opened"), true);
    const auto dropMade = [&] {
        removeMade(made.fd());
        ::unlinkat(parent, fresh.c_str(), AT_REMOVEDIR);
    };
    if (!written) {
        dropMade();
        return keep("a copy of what it holds cannot be written (" + carrying.failure + ")");
    }
    // The old folder takes the place of an empty one made for it, so that no other name is
    // replaced; then the new folder takes the name.
    std::string aside;
    if (!makeFolderBeside(parent, name, "earlier", &aside)) {
        const int error = errno;
        dropMade();
        return keep("no name beside it can be made for it: " + errorText(error));
    }
    if (::renameat(parent, name.c_str(), parent, aside.c_str()) != 0) {
        const int error = errno;
        ::unlinkat(parent, aside.c_str(), AT_REMOVEDIR);
        dropMade();
        return keep("it cannot be moved aside: " + errorText(error));
    }
    if (::renameat(parent, fresh.c_str(), parent, name.c_str()) != 0) {
        const int error = errno;
        ::renameat(parent, aside.c_str(), parent, name.c_str());
        dropMade();
        return keep("the new folder cannot take its name: " + errorText(error));
    }
    const std::string where = path.substr(0, path.size() - name.size()) + aside;
    logStore(path, was +
                       "; what it held now lies in a folder of the user's own under its name, and the old folder, "
                       "as it was, lies at " +
                       where + (carrying.left.empty() ? "" : "; only there: " + listed(carrying.left)));
    return Paths::StoreFound::CarriedOver;
}

std::vector<std::string> namesOf(const std::string& relative)
{
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos)
            end = relative.size();
        names.push_back(relative.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

} // namespace

Paths::StoreFound Paths::adoptStoreFolders(const std::string& base, const std::string& relative, uint64_t fileLimit)
{
    const std::vector<std::string> names = namesOf(relative);
    for (const std::string& name : names) {
        if (name.empty() || name == "." || name == "..")
            return StoreFound::Unusable;
    }
    // One carry-over at a time: the stores' users may ask from several threads.
    static std::mutex oneAtATime;
    const std::lock_guard<std::mutex> lock(oneAtATime);
    // A folder that had to stay as it was is tried again at the next start, not at every call of
    // this run: a copy can be large.
    static std::set<std::string> kept;
    const auto carry = [&](int in, const std::string& name, const OpenFolder& old, const std::string& path,
                           const struct stat& found) {
        if (kept.count(path) != 0)
            return StoreFound::Kept;
        const StoreFound carried = carryOverFolder(in, name, old, path, found, fileLimit);
        if (carried == StoreFound::Kept)
            kept.insert(path);
        return carried;
    };
    // The user's own folder that holds the store folders, reached as the user reaches it.
    OpenFolder parent(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent && errno == ENOENT && makeDirs(base))
        parent = OpenFolder(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent) {
        logStore(base, "folder cannot be made or opened; the store folders in it are left as they are");
        return StoreFound::Unusable;
    }
    StoreFound result = StoreFound::Own;
    std::string path = base;
    for (const std::string& name : names) {
        path += "/" + name;
        OpenFolder child(::openat(parent.fd(), name.c_str(), kFolderFlags));
        if (!child && errno == ENOENT && ::mkdirat(parent.fd(), name.c_str(), 0700) == 0)
            child = OpenFolder(::openat(parent.fd(), name.c_str(), kFolderFlags));
        struct stat info {};
        if (!child) {
            const int error = errno;
            // Another's folder this user may not even open is carried over as one holding nothing.
            if (::fstatat(parent.fd(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode) &&
                info.st_uid != FileIdentity::fileUser()) {
                const StoreFound carried = carry(parent.fd(), name, child, path, info);
                if (carried != StoreFound::CarriedOver)
                    return carried;
                result = StoreFound::CarriedOver;
                child = OpenFolder(::openat(parent.fd(), name.c_str(), kFolderFlags));
            }
            if (!child) {
                logStore(path, (error == ELOOP || error == ENOTDIR
                                    ? std::string("is no folder")
                                    : "folder cannot be made or opened (" + errorText(error) + ")") +
                                   "; it is left as it is");
                return StoreFound::Unusable;
            }
        }
        if (::fstat(child.fd(), &info) != 0) {
            logStore(path, "folder cannot be looked at (" + errorText(errno) + "); it is left as it is");
            return StoreFound::Unusable;
        }
        if (info.st_uid != FileIdentity::fileUser()) {
            const StoreFound carried = carry(parent.fd(), name, child, path, info);
            if (carried != StoreFound::CarriedOver)
                return carried;
            result = StoreFound::CarriedOver;
            child = OpenFolder(::openat(parent.fd(), name.c_str(), kFolderFlags));
            if (!child || ::fstat(child.fd(), &info) != 0 || info.st_uid != FileIdentity::fileUser()) {
                logStore(path, "folder was carried over but is not the user's own now; it is left as it is");
                return StoreFound::Unusable;
            }
        }
        // Ours. Open to others for writing (an earlier version made it so), it would let them swap
        // what lies in it: that is taken from them, and the rest of its mode left as it is.
        if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 &&
            ::fchmod(child.fd(), info.st_mode & 07777 & ~(S_IWGRP | S_IWOTH)) != 0) {
            logStore(path, "folder cannot be closed to others (" + errorText(errno) + "); it is left as it is");
            return StoreFound::Unusable;
        }
        parent = std::move(child);
    }
    return result;
}

} // namespace platform

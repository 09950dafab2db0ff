#include "devices/core/FileBasedMutex.h"

#include "CityHash64.h"
#include "devices/core/Logging.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/SystemLog.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

class FileBasedMutex::Data {
public:
    int fd = -1;
    bool locked = false;
    State state = State::Unopened;
};

namespace {

constexpr uint32_t kPollMs = 20;
constexpr mode_t kLockFileMode = 0777;

// Opens the lock file without following a link under its name, and without waiting on whatever
// else stands there (a FIFO, a device). A file this call creates gets mode 0777 on its descriptor,
// as the convention gives, so every user's process can open and lock it; the process-wide creation
// mask is never changed, since other threads create files meanwhile.
int openLockFile(const std::string& path)
{
    constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = open(path.c_str(), kFlags);
        if (fd != -1 || errno != ENOENT)
            return fd;
        fd = open(path.c_str(), kFlags | O_CREAT | O_EXCL, kLockFileMode);
        if (fd != -1) {
            fchmod(fd, kLockFileMode);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
        // Someone else created it meanwhile: open theirs.
    }
    return -1;
}

std::string kindOf(mode_t mode)
{
    if (S_ISLNK(mode))
        return "a symbolic link";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "a file";
}

// What stands under the lock file's name and whose it is: another user may have made it first.
std::string describe(const struct stat& info)
{
    return kindOf(info.st_mode) + " of uid " + std::to_string(info.st_uid);
}

std::string whyNotOpened(const std::string& path, int openError)
{
    struct stat info {};
    const std::string reason = std::strerror(openError);
    return lstat(path.c_str(), &info) == 0 ? describe(info) + ": " + reason : reason;
}

// Said where it is kept, since the device log keeps nothing: every session with the device now
// fails at once.
void reportUnusable(const std::string& path, const std::string& why)
{
    const std::string message = "FileBasedMutex: the lock file " + path + " cannot be used (" + why +
                                "); the device's sessions fail until it is removed";
    platform::SystemLog::write(platform::SystemLog::Priority::Warning, message);
    Kelvor::Logging::error() << message;
}

// The label only names the file for a person who looks; it goes only into a regular file with
// one link, so a planted hard link to another file is never written to.
void writeLabel(int fd, const std::string& key)
{
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1)
        return;
    const off_t end = lseek(fd, 0, SEEK_END);
    if (end < 0 || end > 4)
        return;
    const std::string label = key.size() >= 5 ? key : std::string("default");
    if (pwrite(fd, label.data(), label.size(), end) < 0)
        Kelvor::Logging::error() << "FileBasedMutex: cannot label the lock file: " << std::strerror(errno);
}

} // namespace

std::string FileBasedMutex::pathForKey(const std::string& key)
{
    char name[32];
    std::snprintf(name, sizeof(name), "%llx",
                  static_cast<unsigned long long>(Kelvor::cityHash64(key.data(), key.size())));
    return platform::Paths::sharedTempDir() + "/" + name;
}

FileBasedMutex::FileBasedMutex(const char* key) : d(std::make_unique<Data>())
{
    const std::string text = key ? key : "";
    const std::string path = pathForKey(text);
    d->fd = openLockFile(path);
    if (d->fd == -1) {
        reportUnusable(path, whyNotOpened(path, errno));
        return;
    }
    // Whoever made it: the file is shared by every user's process that drives the device. Only
    // something other than a file (a FIFO, a device) is refused.
    struct stat info {};
    const bool stated = fstat(d->fd, &info) == 0;
    if (!stated || !S_ISREG(info.st_mode)) {
        reportUnusable(path, stated ? describe(info) + ", no regular file" : std::string(std::strerror(errno)));
        close(d->fd);
        d->fd = -1;
        return;
    }
    d->state = State::Usable;
    writeLabel(d->fd, text);
}

FileBasedMutex::State FileBasedMutex::state() const
{
    return d->state;
}

FileBasedMutex::~FileBasedMutex()
{
    unlock();
    if (d->fd != -1)
        close(d->fd);
}

bool FileBasedMutex::tryLock(uint32_t timeoutMs)
{
    if (timeoutMs == 0)
        return false;
    if (d->fd == -1) {
        // Waiting cannot mend it: the reason was reported when the file was opened.
        Kelvor::Logging::error() << "FileBasedMutex::lock(): Error, locked file can't be readed";
        return false;
    }
    const platform::HeldClock clock = platform::Clock::current();
    const auto deadline = clock.steadyNow() + std::chrono::milliseconds(timeoutMs);
    while (clock.steadyNow() < deadline) {
        if (flock(d->fd, LOCK_EX | LOCK_NB) == 0) {
            d->locked = true;
            return true;
        } else if (errno != EWOULDBLOCK) {
            Kelvor::Logging::error() << "FileBasedMutex::lock(): fcntl: " << std::strerror(errno);
        }
        clock.sleepFor(std::chrono::milliseconds(kPollMs));
    }
    return false;
}

void FileBasedMutex::unlock()
{
    if (!d->locked)
        return;
    if (d->fd == -1)
        Kelvor::Logging::error() << "FileBasedMutex::lock(): Error, locked file can't be readed";
    else if (flock(d->fd, LOCK_UN) != 0)
        Kelvor::Logging::error() << "FileBasedMutex::unlock(): fcntl: " << std::strerror(errno);
    d->locked = false;
}

#include "devices/core/FileBasedMutex.h"

#include "CityHash64.h"
#include "devices/core/Logging.h"
#include "platform/Clock.h"
#include "platform/Paths.h"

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
    // Nobody reads the label, so a failed write changes nothing.
    const ssize_t written = pwrite(fd, label.data(), label.size(), end);
    (void)written;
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
    if (d->fd == -1)
        return;
    // Whoever made it: the file is shared by every user's process that drives the device. Only
    // something other than a file (a FIFO, a device) is refused.
    struct stat info {};
    if (fstat(d->fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(d->fd);
        d->fd = -1;
        return;
    }
    writeLabel(d->fd, text);
}

FileBasedMutex::~FileBasedMutex()
{
    unlock();
    if (d->fd != -1)
        close(d->fd);
}

bool FileBasedMutex::tryLock(uint32_t timeoutMs)
{
    // Monotonic time: a step of the wall clock neither stretches nor cuts the wait.
    const platform::HeldClock clock = platform::Clock::current();
    const auto deadline = clock.steadyNow() + std::chrono::milliseconds(timeoutMs);
    while (clock.steadyNow() < deadline) {
        if (d->fd == -1) {
            Kelvor::Logging::error() << "FileBasedMutex::lock(): Error, locked file can't be readed";
        } else if (flock(d->fd, LOCK_EX | LOCK_NB) == 0) {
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

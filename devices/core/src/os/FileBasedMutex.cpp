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
    State state = State::Unopened;
};

namespace {

constexpr uint32_t kPollMs = 20;

bool ownedByUs(uid_t owner)
{
    return owner == getuid() || owner == geteuid();
}

// The lock folder exists, is a real folder of this user (or of the administrator it runs as for
// this user) and nobody else may enter it. A run on behalf of a user gives a new folder to that
// user, so the user's ordinary runs share its locks.
bool preparePrivateFolder(const std::string& folder)
{
    if (mkdir(folder.c_str(), 0700) == 0)
        platform::Paths::restrictForThisProcess(folder, 0700);
    struct stat info {};
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && ownedByUs(info.st_uid) &&
           (info.st_mode & 077) == 0;
}

// Opens the lock file without following a link under its name. A file this call creates gets mode
// 0666 on its descriptor, as the convention gives; the process-wide creation mask is never
// changed, since other threads create files meanwhile.
int openLockFile(const std::string& path)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd != -1 || errno != ENOENT)
            return fd;
        fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd != -1) {
            fchmod(fd, 0666);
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
    if (pwrite(fd, label.data(), label.size(), end) < 0)
        Kelvor::Logging::error() << "FileBasedMutex: cannot label the lock file: " << std::strerror(errno);
}

} // namespace

std::string FileBasedMutex::lockFolder()
{
    return platform::Paths::tempDir() + "/tarnwell-device-locks-u" + std::to_string(getuid());
}

std::string FileBasedMutex::pathForKey(const std::string& key)
{
    char name[32];
    std::snprintf(name, sizeof(name), "%llx",
                  static_cast<unsigned long long>(Kelvor::cityHash64(key.data(), key.size())));
    return lockFolder() + "/" + name;
}

FileBasedMutex::FileBasedMutex(const char* key) : d(std::make_unique<Data>())
{
    const std::string text = key ? key : "";
    const std::string path = pathForKey(text);
    if (!preparePrivateFolder(lockFolder())) {
        d->state = State::UnsafeFolder;
        Kelvor::Logging::error() << "FileBasedMutex: the lock folder " << lockFolder()
                                 << " is not a private folder of this user; the device lock is not used";
        return;
    }
    d->fd = openLockFile(path);
    if (d->fd == -1) {
        Kelvor::Logging::error() << "FileBasedMutex: cannot open the lock file " << path << ": "
                                 << std::strerror(errno);
        return;
    }
    // Ours, or the administrator's (a run on behalf of this user); anyone else's could be held
    // for ever by its owner.
    struct stat info {};
    if (fstat(d->fd, &info) != 0 || !S_ISREG(info.st_mode) || (!ownedByUs(info.st_uid) && info.st_uid != 0)) {
        Kelvor::Logging::error() << "FileBasedMutex: the lock file " << path << " belongs to another user (uid "
                                 << info.st_uid << ") or is no file; not used";
        close(d->fd);
        d->fd = -1;
        d->state = State::ForeignOwner;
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

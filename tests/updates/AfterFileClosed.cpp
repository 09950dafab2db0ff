/*
 * Runs a step right after this process closes a given file, which is recognised by device and
 * inode, not by name. The constructor fills the shared Watch and arms it. The close() at the end
 * compares each descriptor with the Watch while it is armed, disarms on the first match and then
 * runs the step. The mutex protects the Watch, and the atomic flag lets an unarmed close skip the
 * lock.
 */
#include "AfterFileClosed.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <mutex>
#include <sys/stat.h>

namespace afterclosed {

struct Watch {
    dev_t device = 0;
    ino_t inode = 0;
    std::function<void()> step;
    bool ran = false;
};

// Every close of the process passes here: unarmed, it costs one load.
std::atomic<bool> armed{false};

std::mutex& guard()
{
    static std::mutex mutex;
    return mutex;
}

Watch& current()
{
    static Watch watch;
    return watch;
}

} // namespace afterclosed

namespace tw::test {

AfterFileClosed::AfterFileClosed(const std::string& path, std::function<void()> step)
{
    struct stat info {};
    const bool found = ::stat(path.c_str(), &info) == 0;
    const std::lock_guard<std::mutex> lock(afterclosed::guard());
    afterclosed::current() = afterclosed::Watch{info.st_dev, info.st_ino, found ? std::move(step) : nullptr, false};
    afterclosed::armed = found;
}

AfterFileClosed::~AfterFileClosed()
{
    const std::lock_guard<std::mutex> lock(afterclosed::guard());
    afterclosed::armed = false;
    afterclosed::current() = afterclosed::Watch{};
}

bool AfterFileClosed::ran() const
{
    const std::lock_guard<std::mutex> lock(afterclosed::guard());
    return afterclosed::current().ran;
}

} // namespace tw::test

// Qt and this program's own code reach the C library's close here first.
extern "C" int close(int fd)
{
    using Close = int (*)(int);
    static const Close real = reinterpret_cast<Close>(::dlsym(RTLD_NEXT, "close"));
    if (!afterclosed::armed.load())
        return real(fd);
    struct stat info {};
    // Looked at before the real close: afterwards the number is invalid or may already name
    // another file.
    const bool looked = ::fstat(fd, &info) == 0;
    const int result = real(fd);
    const int error = errno;
    std::function<void()> step;
    if (looked) {
        const std::lock_guard<std::mutex> lock(afterclosed::guard());
        afterclosed::Watch& watch = afterclosed::current();
        // The flag is tested again under the lock, as another thread may have disarmed the watch
        // since the first test.
        if (afterclosed::armed && info.st_dev == watch.device && info.st_ino == watch.inode) {
            // Once: the step's own closes of the file pass straight through.
            afterclosed::armed = false;
            step = std::move(watch.step);
        }
    }
    // Run without the lock, because ran() takes the same non-recursive mutex.
    if (step) {
        step();
        const std::lock_guard<std::mutex> lock(afterclosed::guard());
        afterclosed::current().ran = true;
    }
    errno = error;
    return result;
}

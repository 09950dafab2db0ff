#include "StoreCopy.h"

#include "platform/Paths.h"
#include "platform/SystemLog.h"

#include <cerrno>
#include <unistd.h>

namespace platform::storecopy {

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

Copied copyContent(int from, int to, uint64_t limit, int* error)
{
    bool written = true;
    const Read read = readChunks(from, limit, [&](const char* bytes, size_t length) {
        written = Paths::writeAll(to, std::string(bytes, length));
        if (!written)
            *error = errno;
        return written;
    });
    if (read == Read::TooLarge)
        return Copied::TooLarge;
    if (read == Read::Failed) {
        if (written)
            *error = errno;
        return written ? Copied::Unreadable : Copied::Unwritable;
    }
    // A full disk may show only when the data is put on it.
    if (::fsync(to) != 0) {
        *error = errno;
        return Copied::Unwritable;
    }
    return Copied::Whole;
}

std::string ready(const std::function<std::string(const std::string&)>& prepare, const std::string& copy)
{
    if (!prepare)
        return {};
    try {
        return prepare(copy);
    } catch (...) {
        return "the copy cannot be readied";
    }
}

void logStore(const std::string& path, const std::string& what)
{
    SystemLog::write(SystemLog::Priority::Warning, "The store " + path + " " + what);
}

} // namespace platform::storecopy

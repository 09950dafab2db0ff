/*
 * Helpers for carrying a store over into a new file: bounded reading and copying, readying the
 * copy, listing a folder and recognising the names of copies. Failures come back as results, and
 * the caller removes whatever was left half done.
 */
#include "StoreCopy.h"

#include "platform/Paths.h"
#include "platform/SystemLog.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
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
        // Checked before the chunk is handed on. With a limit of 100000 and a file of 131072
        // bytes, `take` may already have had the first 65536, so the caller must discard them; a
        // file of exactly `limit` bytes is Whole.
        if (total > limit)
            return Read::TooLarge;
        if (!take(buffer, static_cast<size_t>(got)))
            return Read::Failed;
    }
}

Copied copyContent(int from, int to, uint64_t limit, int* error)
{
    // readChunks answers Failed both for a read error and when `take` stops it; this flag tells
    // the two apart.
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
        // An exception becomes a reason like any other, so carryOver goes on to remove its
        // temporary file.
        return "the copy cannot be readied";
    }
}

std::vector<std::string> namesIn(int folder, size_t most, bool* more)
{
    std::vector<std::string> names;
    if (more)
        *more = false;
    // A listing of its own, so that the caller's descriptor keeps its place and stays open.
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!listing) {
        // fdopendir takes the descriptor over only when it succeeds; after that closedir closes
        // it.
        if (listed >= 0)
            ::close(listed);
        return names;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        // Tested before adding, so `more` means a further name was really seen: exactly `most`
        // names leave it false.
        if (names.size() == most) {
            if (more)
                *more = true;
            break;
        }
        names.push_back(name);
    }
    ::closedir(listing);
    return names;
}

bool isDrawn(const std::string& text)
{
    if (text.size() != kDrawnLetters)
        return false;
    for (const char c : text) {
        // "202612" passes too; it is the mark before these letters that tells a carry-over's copy
        // from a user's.
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// `what` goes on with the sentence, as in "is a folder; it is not used".
void logStore(const std::string& path, const std::string& what)
{
    SystemLog::write(SystemLog::Priority::Warning, "The store " + path + " " + what);
}

} // namespace platform::storecopy

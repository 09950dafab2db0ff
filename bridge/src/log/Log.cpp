/*
 * Writes debug lines of switched-on categories to one file and binary records to numbered files
 * beside it. The constructor reads the switch file first and opens the log only if a category was
 * marked. startLine locks m_lineMutex and leaves it locked, writeFormatInfo and writeBin add to
 * m_line, and endLine writes the line and unlocks. Those last three return at once unless the
 * calling thread owns the line, so callers need not ask whether a category is on. getLog and clear
 * count references under a mutex of their own.
 */
#include "log/Log.h"

#include "parsers/NumberText.h"
#include "platform/Clock.h"
#include "platform/Paths.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Log* Log::m_this = nullptr;
int Log::m_ref = 0;

namespace {

// A function-local static is built on first use, so getLog also works when called during the
// static initialisation of another source file.
std::mutex& sharedMutex()
{
    static std::mutex mutex;
    return mutex;
}

constexpr size_t kFormatBuffer = 1024;
constexpr size_t kConfigLine = 29; // longer lines are read up to here, the rest ignored
constexpr size_t kConfigName = 19;
constexpr size_t kConfigValue = 9;
constexpr size_t kConfigMaxBytes = 64 * 1024;

const char* prefixOf(int category)
{
    switch (category) {
    case Log::api_data:
        return "[api_data] ";
    case Log::interface_log:
        return "[interface_log] ";
    case Log::util:
        return "[util] ";
    case Log::version:
        return "[version] ";
    default:
        return "[unknown] ";
    }
}

// Opens a file of ours in the temporary folder for writing: never through a symbolic link, never
// a device or pipe (no blocking on a planted FIFO), only a regular file owned by us with one
// link. Returns -1 for anything else.
int openOwnFile(const std::string& path, int extraFlags)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | extraFlags, 0600);
    if (fd < 0)
        return -1;
    // The check looks at the open descriptor, not the path, so replacing the file at that path
    // afterwards cannot change what is written to.
    if (!platform::Paths::isOwnStoreFile(fd)) {
        ::close(fd);
        return -1;
    }
    // The mode given to open counts only for a newly created file; one that already exists with
    // 0644, say, is narrowed here.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && (info.st_mode & 077) != 0)
        ::fchmod(fd, 0600); // our logs are owner-only
    return fd;
}

bool writeAll(int fd, const char* data, size_t length)
{
    // write may take fewer bytes than asked, so the loop goes on from the first unwritten byte.
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        length -= static_cast<size_t>(written);
    }
    return true;
}

} // namespace

Log& Log::getLog()
{
    std::lock_guard<std::mutex> lock(sharedMutex());
    if (!m_this)
        m_this = new Log(platform::Paths::sharedTempDir() + "/");
    ++m_ref;
    return *m_this;
}

void Log::clear()
{
    std::lock_guard<std::mutex> lock(sharedMutex());
    // Extra calls are ignored, so the count never drops below zero.
    if (m_ref == 0)
        return;
    if (--m_ref == 0) {
        delete m_this;
        m_this = nullptr;
    }
}

Log::Log(const std::string& folder) : m_dumpPrefix(folder)
{
    readConfig(folder + "bridge.ini");
    if (m_enabled)
        m_fd = openOwnFile(folder + "bridge.log", O_APPEND);
}

Log::~Log()
{
    // Has to come before the close: it writes the open line and unlocks the mutex, which must not
    // be destroyed while locked.
    if (ownsLine())
        endLine();
    if (m_fd >= 0)
        ::close(m_fd);
}

bool Log::isOn(int category) const
{
    return category >= 0 && category < 6 && m_flags[category];
}

void Log::startLine(int category, const char* tag)
{
    if (!isOn(category) || m_fd < 0 || !tag)
        return;
    try {
        // The mutex is not recursive, so this thread must release its own line before it locks
        // again.
        if (ownsLine()) {
            endLine(); // a line left open by this thread is written as it stands
        }
        m_lineMutex.lock();
        // Stored before the text is built: if an allocation below throws, this thread still owns
        // the line and its endLine releases the lock.
        m_lineOwner.store(std::this_thread::get_id());
        m_line = prefixOf(category);
        // The time ends in a line feed, so an entry takes two lines of the file, with the tag on
        // the second.
        m_line += NowToStr();
        m_line += "  ";
        m_line += tag;
        m_line += ":";
    } catch (...) {
        // Logging never changes a result.
    }
}

void Log::writeFormatInfo(const char* format, ...)
{
    if (!ownsLine() || !format)
        return;
    char buffer[kFormatBuffer];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    if (length < 0)
        return;
    // vsnprintf returns the length the whole text would have had: for 3000 bytes the buffer holds
    // 1023 and a zero, and 1023 are kept.
    const size_t kept = static_cast<size_t>(length) < sizeof(buffer) ? static_cast<size_t>(length) : sizeof(buffer) - 1;
    try {
        m_line += "(";
        m_line.append(buffer, kept);
        m_line += ")";
    } catch (...) {
    }
}

void Log::endLine()
{
    if (!ownsLine())
        return;
    try {
        m_line += "\n";
        writeOut(m_line);
    } catch (...) {
    }
    m_line.clear();
    // Cleared before the unlock; afterwards it could wipe out the id that the next thread has just
    // stored.
    m_lineOwner.store(std::thread::id());
    m_lineMutex.unlock();
}

void Log::writeOut(const std::string& text)
{
    if (m_fd >= 0)
        writeAll(m_fd, text.data(), text.size());
}

void Log::writeBin(const void* data, size_t length)
{
    if (!ownsLine())
        return;
    try {
        const std::string name = m_dumpPrefix + std::to_string(m_dumpCounter) + "_bin.bridge";
        ++m_dumpCounter;
        // Dumps are rewritten by a later run: truncate only after the file proved to be ours.
        const int fd = openOwnFile(name, 0);
        if (fd < 0)
            return;
        // A zero length leaves an empty dump, even with null data. Null data with a length counts
        // as a failure, and the line then does not name the file.
        const bool written =
            ::ftruncate(fd, 0) == 0 && (length == 0 || (data && writeAll(fd, static_cast<const char*>(data), length)));
        ::close(fd);
        if (written)
            m_line += "(file " + name + ")";
    } catch (...) {
    }
}

std::string Log::NowToStr()
{
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::chrono::system_clock::to_time_t(platform::Clock::current().now());
    std::tm local{};
    if (!::localtime_r(&now, &local) || local.tm_wday < 0 || local.tm_wday > 6 || local.tm_mon < 0 || local.tm_mon > 11)
        return "??? ??? ?? ??:??:?? ????\n";
    // The asctime form, written here so that neither the locale nor the year can overflow it.
    char text[64];
    std::snprintf(text, sizeof(text), "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n", kDays[local.tm_wday], kMonths[local.tm_mon],
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 1900 + local.tm_year);
    return text;
}

void Log::readConfig(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return;
    // Anyone may create files in the shared folder: only a regular file of root or of ours that
    // no one else can change switches the log on.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || (info.st_uid != 0 && info.st_uid != ::geteuid()) ||
        (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        ::close(fd);
        return;
    }
    std::string contents;
    char chunk[4096];
    while (contents.size() < kConfigMaxBytes) {
        const ssize_t got = ::read(fd, chunk, sizeof(chunk));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        contents.append(chunk, static_cast<size_t>(got));
    }
    ::close(fd);
    // After a short read the next chunk can reach past the limit, so the excess is cut off.
    if (contents.size() > kConfigMaxBytes)
        contents.resize(kConfigMaxBytes);

    size_t start = 0;
    while (start < contents.size()) {
        size_t end = contents.find('\n', start);
        if (end == std::string::npos)
            end = contents.size();
        const std::string line = contents.substr(start, std::min(end - start, kConfigLine));
        // Continues after the real line end, not after the cut, so the tail of a long line is not
        // taken for a setting of its own.
        start = end + 1;
        const size_t equals = line.find('=');
        // For "interface_log=1" the sign is at 13, which passes; a name of 20 or more characters
        // is skipped.
        if (equals == std::string::npos || equals > kConfigName)
            continue;
        const std::string value = line.substr(equals + 1, kConfigValue);
        // By the atoi rules "1", " 1" and "1x" switch a category on, "10" does not. Nothing
        // switches one off again: "util=0" after "util=1" has no effect.
        if (NumberText::atoiLow64(value) == 1)
            markType(line.substr(0, equals));
    }
}

void Log::markType(const std::string& name)
{
    // The order must match log_type, because the index found here is the category number that isOn
    // looks up.
    static const char* const kNames[] = {"api_data", "interface_log", "util", "version"};
    for (int i = 0; i < 4; ++i) {
        if (name == kNames[i]) {
            m_flags[i] = true;
            m_enabled = true;
        }
    }
}

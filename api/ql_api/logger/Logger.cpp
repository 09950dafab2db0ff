/*
 * Writes stamped log lines to a console stream, a size-limited file, or both, from one
 * process-wide state. Until an init function sets a bit in the outputs mask, logger_log returns
 * before formatting. Otherwise it builds the stamp and message first, then takes the mutex for
 * rotation, writing and the timed flush, so lines from different threads do not mix.
 */
#include "Logger.h"

#include "platform/Clock.h"
#include "platform/Paths.h"

#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr long kDefaultMaxSize = 1048576;

struct LoggerState {
    std::mutex mutex;
    FILE* console = nullptr;
    FILE* file = nullptr;
    int outputs = 0; // bit 0 console, bit 1 file
    int level = LogLevel_INFO;
    long flushIntervalMs = 0;
    std::string fileName;
    long maxFileSize = kDefaultMaxSize;
    unsigned char maxBackups = 0;
    long currentSize = 0;
    // Index 0 is the console, index 1 the file. Steady time is used so that a changed wall clock
    // neither delays nor forces a flush.
    std::chrono::steady_clock::time_point lastFlush[2];
};

LoggerState& state()
{
    // Built on first use, so a call from another file's static initialiser already finds a
    // constructed state.
    static LoggerState logger;
    return logger;
}

char levelLetter(int level)
{
    static const char letters[] = {'T', 'D', 'I', 'W', 'E', 'F'};
    return level >= 0 && level <= 5 ? letters[level] : ' ';
}

// Our own log: owner-only, never through a planted link.
FILE* openLog(const std::string& name)
{
    const int fd = open(name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd == -1)
        return nullptr;
    // The check uses the open descriptor, not the path, so the file checked is the very one
    // written to.
    if (!platform::Paths::isOwnStoreFile(fd)) {
        close(fd);
        return nullptr;
    }
    FILE* file = fdopen(fd, "a");
    // A failed fdopen leaves the descriptor with us; after success, fclose on the stream closes
    // it.
    if (!file)
        close(fd);
    return file;
}

long fileSize(FILE* file)
{
    struct stat info {};
    return file && fstat(fileno(file), &info) == 0 ? static_cast<long>(info.st_size) : 0;
}

bool exists(const std::string& path)
{
    // lstat looks at the name itself, so a link whose target is gone still counts as existing and
    // is moved or removed.
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

std::string backupName(const std::string& base, int index)
{
    return index == 0 ? base : base + "." + std::to_string(index);
}

void rotateLogFiles(LoggerState& s)
{
    // The size is tested before a line is written, so a file may pass the limit by one line: at
    // 1048500 of 1048576 bytes a 200-byte line still goes in, and the next line rotates.
    if (!s.file || s.currentSize < s.maxFileSize)
        return;
    fclose(s.file);
    s.file = nullptr;
    // Runs from the oldest name down so that each target is free before its source moves. With 5
    // backups, ".5" is removed, ".4" becomes ".5", and so on until the live file becomes ".1". A
    // failed step is only reported on stderr.
    for (int i = s.maxBackups; i > 0; --i) {
        const std::string target = backupName(s.fileName, i);
        const std::string source = backupName(s.fileName, i - 1);
        if (exists(target) && remove(target.c_str()) != 0)
            std::fprintf(stderr, "ERROR: logger: Failed to remove file: `%s`\n", target.c_str());
        if (exists(source) && rename(source.c_str(), target.c_str()) != 0)
            std::fprintf(stderr, "ERROR: logger: Failed to rename file: `%s` -> `%s`\n", source.c_str(),
                         target.c_str());
    }
    s.file = openLog(s.fileName);
    // The file stays null here, so file output is skipped until logger_initFileLogger succeeds
    // again.
    if (!s.file) {
        std::fprintf(stderr, "ERROR: logger: Failed to open file: `%s`\n", s.fileName.c_str());
        return;
    }
    s.currentSize = fileSize(s.file);
}

void flushIfDue(LoggerState& s, FILE* output, int index)
{
    // There is no timer: only writing a line can trigger this flush. With 100 ms, a line written
    // 50 ms after the last flush stays buffered until a later line or logger_flush. An interval of
    // 0 or less turns this off.
    if (!output || s.flushIntervalMs <= 0)
        return;
    const auto now = platform::Clock::current().steadyNow();
    if (now - s.lastFlush[index] > std::chrono::milliseconds(s.flushIntervalMs)) {
        fflush(output);
        s.lastFlush[index] = now;
    }
}

} // namespace

bool config_debug(char* path, size_t size)
{
    const char* home = std::getenv("HOME");
    if (!home || std::strlen(home) >= 512)
        return false;
    const int written =
        std::snprintf(path, size, "%s/%s/%s", home, "Library/Application Support/Pellum/Log", "qlapilib.log");
    // snprintf returns the length it needed, so a value of size or more means the path was cut.
    return written > 0 && static_cast<size_t>(written) < size;
}

int log_init()
{
    char path[1024];
    if (!config_debug(path, sizeof(path)))
        return -1;
    // The folder must already exist, since opening creates only the file. The name must also stay
    // under 256 characters; the fixed part takes 52, so a home path of 204 or more fails here.
    if (!logger_initFileLogger(path, kDefaultMaxSize, 5))
        return -1;
    logger_setLevel(LogLevel_TRACE);
    logger_autoFlush(100);
    return 0;
}

void log_uninit()
{
    // The file stays open and its output bit stays set, so later lines are still logged.
    logger_flush();
}

int logger_initFileLogger(const char* fileName, long maxFileSize, unsigned char maxBackupFiles)
{
    if (!fileName || std::strlen(fileName) >= 256)
        return 0;
    LoggerState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.file) {
        fclose(s.file);
        s.file = nullptr;
    }
    s.file = openLog(fileName);
    if (!s.file) {
        std::fprintf(stderr, "ERROR: logger: Failed to open file: `%s`\n", fileName);
        return 0;
    }
    // The file is opened for appending, so counting starts from what earlier runs left in it.
    s.currentSize = fileSize(s.file);
    s.fileName = fileName;
    s.maxFileSize = maxFileSize > 0 ? maxFileSize : kDefaultMaxSize;
    s.maxBackups = maxBackupFiles;
    s.outputs |= 2;
    return 1;
}

int logger_initConsoleLogger(FILE* output)
{
    // Null selects stdout. Other streams are refused, and the console stream is never closed here.
    output = output ? output : stdout;
    if (output != stdout && output != stderr)
        return 0;
    LoggerState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.console = output;
    s.outputs |= 1;
    return 1;
}

void logger_setLevel(int level)
{
    state().level = level;
}
int logger_getLevel()
{
    return state().level;
}
int logger_isEnabled(int level)
{
    return level >= state().level;
}
void logger_autoFlush(long intervalMs)
{
    state().flushIntervalMs = intervalMs;
}

void logger_flush()
{
    LoggerState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.console)
        fflush(s.console);
    if (s.file)
        fflush(s.file);
}

void logger_log(int level, const char* file, int line, const char* format, ...)
{
    LoggerState& s = state();
    if (s.outputs == 0 || level < s.level)
        return;
    const auto now = platform::Clock::current().now();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    const time_t seconds = static_cast<time_t>(micros / 1000000);
    struct tm local {};
    localtime_r(&seconds, &local);
    char stamp[64];
    const size_t length = std::strftime(stamp, sizeof(stamp), "%y-%m-%d %H:%M:%S", &local);
    // Appends the fraction of the second: 5000042 microseconds give second 5 and ".000042".
    std::snprintf(stamp + length, sizeof(stamp) - length, ".%06ld", static_cast<long>(micros % 1000000));
    char message[2048];
    va_list args;
    va_start(args, format);
    // Text beyond 2047 characters is cut, still ending in a terminator.
    std::vsnprintf(message, sizeof(message), format, args);
    va_end(args);
    const long thread = static_cast<long>(syscall(SYS_gettid));

    std::lock_guard<std::mutex> lock(s.mutex);
    if ((s.outputs & 1) && s.console) {
        std::fprintf(s.console, "%c %s %ld %s:%d: %s\n", levelLetter(level), stamp, thread, file, line, message);
        flushIfDue(s, s.console, 0);
    }
    if ((s.outputs & 2)) {
        rotateLogFiles(s);
        if (s.file) {
            const int written =
                std::fprintf(s.file, "%c %s %ld %s:%d: %s\n", levelLetter(level), stamp, thread, file, line, message);
            if (written > 0)
                s.currentSize += written;
            flushIfDue(s, s.file, 1);
        }
    }
}

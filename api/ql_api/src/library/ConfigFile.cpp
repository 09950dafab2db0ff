/*
 * Keeps "key=value" settings in sections of a text file and holds that file open for the object's
 * life. GotoSection sets the position from which the key calls search, so it comes first. Lookups
 * scan the open file line by line, while a change loads the whole text, edits it in memory and
 * swaps in a new file. After such a swap the stream is reopened, and a null stream makes later
 * calls do nothing or report a miss.
 */
#include "ConfigFile.h"

#include "QlLock.h"
#include "platform/FileIdentity.h"
#include "platform/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Line and value buffers share this size, so a value cut from a line always fits the buffer that
// findKey copies it into.
constexpr int kLineLimit = 256;
// A settings file is a few lines; a larger one is not taken whole into memory for a rewrite.
constexpr long kSizeLimit = 1 << 20;

// Opens the settings file for reading and writing, creating it owner-only; a link in its place
// is refused, not followed.
FILE* openSettings(const char* path)
{
    const int fd = open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd == -1)
        return nullptr;
    struct stat info {};
    // Only a regular file is accepted; a directory, pipe or device under this name is refused.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return nullptr;
    }
    // On success the stream owns the descriptor and fclose releases both; on failure it is still
    // ours to close.
    FILE* file = fdopen(fd, "r+");
    if (!file)
        close(fd);
    return file;
}

void cutLineEnd(char* line)
{
    size_t length = std::strlen(line);
    // Both characters are stripped, so files with "\r\n" line ends compare the same as those with
    // "\n".
    while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r'))
        line[--length] = '\0';
}

bool isHeader(const char* line)
{
    return line[0] == '[';
}

bool readLine(FILE* file, char* line)
{
    return std::fgets(line, kLineLimit, file) != nullptr;
}

// The whole file, for a rewrite; false when it is too large or cannot be read.
bool readAll(FILE* file, std::string* contents)
{
    if (std::fseek(file, 0, SEEK_SET) != 0)
        return false;
    contents->clear();
    char chunk[4096];
    size_t count = 0;
    while ((count = std::fread(chunk, 1, sizeof(chunk), file)) > 0) {
        contents->append(chunk, count);
        if (contents->size() > static_cast<size_t>(kSizeLimit))
            return false;
    }
    // fread returns 0 at the end of the file and on an error alike. Telling them apart keeps a
    // partly read file from being written back as the whole.
    return !std::ferror(file);
}

// Replaces the file by `contents` through a new file renamed over it, so a crash leaves the old
// or the new settings, never a mix; the object then reads the new file.
bool replaceFile(ConfigFile* self, const std::string& contents)
{
    // This stays in scope to the end of the function, so it also spans the rename and the
    // reopening.
    const platform::AdministratorFileRights system; // the controller's settings are the machine's
    const std::string temp = std::string(self->path) + ".new";
    // A file left by an interrupted rewrite would make the exclusive create below fail.
    unlink(temp.c_str());
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd == -1)
        return false;
    size_t written = 0;
    // write may take only part of the data, so the loop goes on from what was accepted and repeats
    // a call interrupted by a signal.
    while (written < contents.size()) {
        const ssize_t n = write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<size_t>(n);
    }
    // The data is flushed to disk before the rename; otherwise the new name could survive a crash
    // without its contents.
    const bool ok = written == contents.size() && fsync(fd) == 0;
    close(fd);
    if (!ok || rename(temp.c_str(), self->path) != 0) {
        unlink(temp.c_str());
        return false;
    }
    // The old stream still refers to the replaced file and would go on returning the former
    // settings.
    std::fclose(self->file);
    self->file = openSettings(self->path);
    return self->file != nullptr;
}

// Finds `key` from the section position on (the search runs to the end of the file). On a
// match `value` holds the text after the first "=", without the line end; `lineStart` is the
// line's position.
bool findKey(ConfigFile* self, const char* key, char* value, long* lineStart, bool clearOnMiss)
{
    if (!self->file || !key || std::fseek(self->file, self->sectionPos, SEEK_SET) != 0)
        return false;
    char line[kLineLimit];
    for (;;) {
        // Taken before the read, because afterwards the position is already that of the next line.
        const long start = std::ftell(self->file);
        if (!readLine(self->file, line))
            return false;
        cutLineEnd(line);
        if (!isHeader(line)) {
            char* equals = std::strchr(line, '=');
            if (equals) {
                *equals = '\0';
                // The key must match exactly, including case and spaces. Only the first "=" splits
                // the line, so "a=b=c" has key "a" and value "b=c".
                if (std::strcmp(line, key) == 0) {
                    std::strcpy(value, equals + 1);
                    if (lineStart)
                        *lineStart = start;
                    return true;
                }
            }
        }
        if (clearOnMiss)
            value[0] = '\0';
    }
}

void dropChars(char* text, const char* drop)
{
    char* out = text;
    for (const char* in = text; *in; ++in) {
        if (!std::strchr(drop, *in))
            *out++ = *in;
    }
    *out = '\0';
}

void GotoSection(ConfigFile* self, const char* section, const char* subsection)
{
    if (!self->file || !section)
        return;
    char wanted[32];
    // The dash stays even without a subsection: "Filter" and "" give "Filter-", which matches the
    // line "[Filter-]".
    std::snprintf(wanted, sizeof(wanted), "%s-%s", section, subsection ? subsection : "");
    if (std::fseek(self->file, 0, SEEK_SET) != 0)
        return;
    char line[kLineLimit];
    while (readLine(self->file, line)) {
        cutLineEnd(line);
        if (!isHeader(line))
            continue;
        char* name = line + 1;
        if (char* close = std::strchr(name, ']'))
            *close = '\0';
        if (std::strcmp(name, wanted) == 0) {
            // The header line has just been read, so the stream stands at the first line of the
            // section.
            self->sectionPos = std::ftell(self->file);
            return;
        }
    }
    std::string contents;
    if (!readAll(self->file, &contents))
        return;
    // A blank line separates the new section from earlier text. The header itself gets no line
    // end; SetKeyInt puts one before each key it appends.
    if (!contents.empty())
        contents += "\n\n";
    char header[32];
    std::snprintf(header, sizeof(header), "[%s-%s]", section, subsection ? subsection : "");
    contents += header;
    // The new section's keys will start at the end of the file. If the rewrite fails, the former
    // section stays current.
    if (replaceFile(self, contents))
        self->sectionPos = static_cast<long>(contents.size());
}

uint8_t GetKeyInt(ConfigFile* self, const char* key, int32_t* value)
{
    if (!value)
        return 0;
    char text[kLineLimit] = {};
    self->lock->lock(self->lock);
    const bool found = findKey(self, key, text, nullptr, false);
    self->lock->unlock(self->lock);
    if (!found)
        return 0;
    // Removing spaces undoes the padding that SetKeyInt writes. Text that does not start with a
    // number yields 0 and still counts as found, while a missing key leaves the caller's value
    // untouched.
    dropChars(text, " ");
    *value = static_cast<int32_t>(std::strtol(text, nullptr, 10));
    return 1;
}

uint8_t GetKeyStr(ConfigFile* self, const char* key, char* text, uint32_t size)
{
    if (!text || size == 0)
        return 0;
    char value[kLineLimit] = {};
    // Emptied before the search, so the caller has a valid empty string when the key is missing.
    text[0] = '\0';
    self->lock->lock(self->lock);
    const bool found = findKey(self, key, value, nullptr, true);
    self->lock->unlock(self->lock);
    if (!found)
        return 0;
    // Quotes and spaces go wherever they stand, so the value "10, 2F" in quotes becomes 10,2F.
    dropChars(value, "\" ");
    std::snprintf(text, size, "%s", value);
    return 1;
}

void SetKeyInt(ConfigFile* self, const char* key, uint32_t value)
{
    if (!self->file || !key)
        return;
    char line[kLineLimit];
    // The number is right-aligned in ten places, enough for any 32-bit value: Type and 2 give
    // "Type=", nine spaces and "2".
    std::snprintf(line, sizeof(line), "%s=%10u", key, value);
    char current[kLineLimit] = {};
    // Held across search, read and replacement, because the line position found is used as an
    // index into the text read afterwards.
    self->lock->lock(self->lock);
    std::string contents;
    long lineStart = 0;
    const bool found = findKey(self, key, current, &lineStart, false);
    if (readAll(self->file, &contents)) {
        if (found) {
            self->keyPos = lineStart;
            // Only the line's text is replaced and its "\n" stays. In "[Filter-]\nType=1\n" the
            // line starts at 10 and ends at 16, so 6 bytes give way to the 15 of the padded form.
            size_t end = contents.find('\n', static_cast<size_t>(lineStart));
            if (end == std::string::npos)
                end = contents.size();
            contents.replace(static_cast<size_t>(lineStart), end - static_cast<size_t>(lineStart), line);
        } else {
            contents += "\n";
            contents += line;
        }
        replaceFile(self, contents);
    }
    self->lock->unlock(self->lock);
}

void destructor(ConfigFile** holder)
{
    if (!holder || !*holder)
        return;
    ConfigFile* self = *holder;
    if (self->file)
        std::fclose(self->file);
    // The fallback from QL_D_LOCK_Class is not this object's own, so it is left alone.
    if (self->lock && self->lock != QL_D_LOCK_Class())
        self->lock->destructor(&self->lock);
    std::free(self);
    *holder = nullptr;
}

} // namespace

ConfigFile* ConfigFileClass()
{
    // Zeroed memory puts sectionPos at 0, so key searches made before any GotoSection start at the
    // top of the file.
    auto* self = static_cast<ConfigFile*>(std::calloc(1, sizeof(ConfigFile)));
    if (!self)
        return nullptr;
    self->GotoSection = GotoSection;
    self->GetKeyInt = GetKeyInt;
    self->SetKeyInt = SetKeyInt;
    self->GetKeyStr = GetKeyStr;
    self->destructor = destructor;
    const std::string folder = platform::Paths::system(kConfigFileFolder);
    const std::string path = folder + kConfigFileName;
    // With a path too long for the field no file is opened; the object is still returned, and its
    // lookups find nothing.
    if (path.size() < sizeof(self->path)) {
        std::memcpy(self->path, path.c_str(), path.size() + 1);
        const platform::AdministratorFileRights system;                 // a system location, the machine's own
        platform::Paths::makeDirs(folder.substr(0, folder.size() - 1)); // a failure leaves the defaults
        self->file = openSettings(self->path);
    }
    self->lock = QL_LOCK_Class();
    if (self->lock)
        self->lock->initLock(self->lock, "QlApiConfigFile");
    else
        self->lock = QL_D_LOCK_Class(); // without a lock the reads run unprotected
    return self;
}

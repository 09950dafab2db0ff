#include "telemetry/TelemetryUtils.h"

#include "telemetry/TelemetryLog.h"

#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/PropertyValue.h"
#include "platform/Registry.h"
#include "platform/ReturnCode.h"

#include <json/reader.h>
#include <json/writer.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Telemetry {

namespace {
// Read by the processors' worker threads, which may still run while the process exits: kept on
// the heap and never destroyed.
std::mutex& directoryMutex()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}
std::string& directoryPath()
{
    static auto* path = new std::string;
    return *path;
}
std::atomic<bool> gUsingKinesis{false};

std::string joinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

// Creates the missing folders of `path` with the default mode; 0 or the errno of the failure.
int makeFolders(const std::string& path)
{
    size_t position = 0;
    while (position < path.size()) {
        size_t next = path.find('/', position);
        if (next == std::string::npos)
            next = path.size();
        if (next > position) {
            const std::string prefix = path.substr(0, next);
            if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST)
                return errno;
        }
        position = next + 1;
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

// The store's own folder: owner-only, never a link.
int makePrivateFolder(const std::string& folder)
{
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return errno;
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0)
        return errno;
    if (!S_ISDIR(info.st_mode))
        return S_ISLNK(info.st_mode) ? ELOOP : ENOTDIR;
    return platform::Paths::restrictOwnStore(folder, 0700) ? 0 : EPERM;
}
} // namespace

std::string jsonToString(Json::Value value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["precision"] = 15;
    return Json::writeString(builder, value);
}

Json::Value parseJsonText(const std::string& text)
{
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors))
        return Json::Value();
    return value;
}

bool isJSONValid(const char* text)
{
    if (!text)
        return false;
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    return reader->parse(text, text + std::strlen(text), &value, &errors);
}

std::string trim(const std::string& text)
{
    size_t begin = 0;
    while (begin < text.size() && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    size_t end = text.size();
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

uint64_t MillisecondsNow()
{
    const auto sinceEpoch = platform::Clock::current().now().time_since_epoch();
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    return milliseconds > 0 ? static_cast<uint64_t>(milliseconds) : 0;
}

std::string GetClientUuid()
{
    const platform::RegistryEntryId root = platform::Registry::entryFromPath("IOService:/");
    if (root == platform::kNoRegistryEntry)
        return std::string();
    platform::PropertyValue value;
    std::string uuid;
    if (platform::Registry::copyProperty(root, "IOPlatformUUID", &value) == platform::ret::kSuccess) {
        if (const std::string* text = value.toString())
            uuid = *text;
    }
    platform::Registry::release(root);
    return uuid;
}

std::string getDatabaseFilePath(const std::string& name)
{
    const std::string directory = getDatabaseDirectoryPath();
    const std::string folder = joinPath(directory, "Telemetry");
    // The directory and its "Telemetry" below the user's folder that holds them: another's, as an
    // earlier version left them, they are carried over into the user's own with the store; where
    // they cannot be used (a planted link that could not be moved aside), nothing is stored.
    std::string above = directory;
    while (above.size() > 1 && above.back() == '/')
        above.pop_back();
    const size_t slash = above.rfind('/');
    bool usable = true;
    if (slash != std::string::npos && slash > 0 && slash + 1 < above.size()) {
        const std::string relative = above.substr(slash + 1) + "/Telemetry/" + name + ".db";
        usable = platform::Paths::adoptStoreFolders(above.substr(0, slash), above.substr(slash + 1) + "/Telemetry",
                                                    {{relative, kMaxCarriedOverStoreBytes},
                                                     {relative + "-journal", kMaxCarriedOverStoreBytes},
                                                     {relative + "-wal", kMaxCarriedOverStoreBytes}}) !=
                 platform::Paths::StoreFound::Unusable;
    }
    int error = usable ? makeFolders(directory) : ENOTDIR;
    if (error == 0)
        error = makePrivateFolder(folder);
    if (error != 0) {
        const std::string description = std::strerror(error);
        TelemLogError("TelemetryUtils_mac | getDatabaseFilePath | Create directory error occured - %s",
                      description.c_str());
        throw std::runtime_error("Error occured in creating database directory. Exception - " + description);
    }
    const std::string file = joinPath(folder, name + ".db");
    // Only a file is made owner-only: a folder of the user's own in its place keeps its mode (made
    // 0600 it could no longer be entered). Failures are ignored.
    struct stat info {};
    if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        platform::Paths::restrictOwnStore(file, 0600);
    return file;
}

void setDatabaseDirectoryPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(directoryMutex());
    directoryPath() = path;
}

std::string getDatabaseDirectoryPath()
{
    std::lock_guard<std::mutex> lock(directoryMutex());
    return directoryPath();
}

void setUsingKinesis(bool kinesis)
{
    gUsingKinesis = kinesis;
}

bool isUsingKinesis()
{
    return gUsingKinesis;
}

} // namespace Telemetry

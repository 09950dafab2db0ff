/*
 * Keeps the simulated driver's state in one JSON file in the state folder, so that separate
 * processes share it. A change takes the lock on a second file, reads the state, alters it and
 * replaces the whole file; a plain read takes no lock. Text that cannot be read or parsed gives
 * the default driver, and a single bad value costs only itself. The path helpers map the system
 * paths that tools name to local files, and kernel extension bundles are written only inside the
 * machine root.
 */
#include "DriverModel.h"

#include "ReplaceFile.h"

#include "platform/FileIdentity.h"
#include "platform/Paths.h"

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::sim {

namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxStateBytes = 64 * 1024;
constexpr size_t kMaxTextBytes = 256;

std::string folder()
{
    return Paths::stateDir() + "/driver";
}

std::string statePath()
{
    return folder() + "/state.json";
}

// The state file is written by the machine's own processes, yet read as any outside input: each
// value is taken only with its type and within its bounds, the rest keeps its default.
void readText(const Json::Value& root, const char* key, std::string* field)
{
    // `root` is const, so a missing key gives a null value instead of adding a member; null is no
    // string and the field keeps its default.
    const Json::Value& value = root[key];
    if (value.isString() && value.asString().size() <= kMaxTextBytes)
        *field = value.asString();
}

void readBool(const Json::Value& root, const char* key, bool* field)
{
    if (root[key].isBool())
        *field = root[key].asBool();
}

// The limit counts the texts taken, not the items seen: with limit 2, ["a", 5, "b", "c"] gives "a"
// and "b". Anything but a list gives no texts.
std::vector<std::string> readTexts(const Json::Value& list, size_t limit)
{
    std::vector<std::string> texts;
    if (!list.isArray())
        return texts;
    for (const Json::Value& item : list) {
        if (texts.size() == limit)
            break;
        if (item.isString() && item.asString().size() <= kMaxTextBytes)
            texts.push_back(item.asString());
    }
    return texts;
}

DriverState fromJson(const Json::Value& root)
{
    DriverState state;
    // Looking up a key in an array or a number makes jsoncpp throw, and readState() calls this
    // outside its try block.
    if (!root.isObject())
        return state;
    readBool(root, "dextEnabled", &state.dextEnabled);
    readText(root, "dextVersion", &state.dextVersion);
    readBool(root, "kextLoaded", &state.kextLoaded);
    readBool(root, "dextAwaitingApproval", &state.dextAwaitingApproval);
    readBool(root, "autoApprove", &state.autoApprove);
    readText(root, "kextVersion", &state.kextVersion);
    readBool(root, "kextAllowed", &state.kextAllowed);
    // -1 lets kextload do its work, 0 to 255 are exit statuses. isInt() comes first because
    // asInt() throws on a text; 256 leaves the default -1.
    if (root["kextloadExit"].isInt() && root["kextloadExit"].asInt() >= -1 && root["kextloadExit"].asInt() <= 255)
        state.kextloadExit = root["kextloadExit"].asInt();
    state.launchDaemons = readTexts(root["launchDaemons"], DriverModel::kMaxLaunchDaemons);
    const Json::Value& registry = root["registry"];
    if (registry.isArray()) {
        for (const Json::Value& entry : registry) {
            if (state.registry.size() == DriverModel::kMaxRegistryEntries)
                break;
            // Without a usable class the whole entry is dropped; unusable disk names only shorten
            // its list.
            if (!entry.isObject() || !entry["class"].isString() || entry["class"].asString().size() > kMaxTextBytes)
                continue;
            state.registry.push_back(
                {entry["class"].asString(), readTexts(entry["bsdNames"], DriverModel::kMaxBsdNames)});
        }
    }
    return state;
}

Json::Value toJson(const DriverState& state)
{
    Json::Value root(Json::objectValue);
    root["dextEnabled"] = state.dextEnabled;
    root["dextVersion"] = state.dextVersion;
    root["kextLoaded"] = state.kextLoaded;
    root["dextAwaitingApproval"] = state.dextAwaitingApproval;
    root["autoApprove"] = state.autoApprove;
    root["kextVersion"] = state.kextVersion;
    root["kextAllowed"] = state.kextAllowed;
    root["kextloadExit"] = state.kextloadExit;
    Json::Value daemons(Json::arrayValue);
    // The limits are those of fromJson(), so a longer list loses its tail here and not at the next
    // read.
    for (size_t i = 0; i < state.launchDaemons.size() && i < DriverModel::kMaxLaunchDaemons; ++i)
        daemons.append(state.launchDaemons[i]);
    root["launchDaemons"] = daemons;
    Json::Value registry(Json::arrayValue);
    for (size_t i = 0; i < state.registry.size() && i < DriverModel::kMaxRegistryEntries; ++i) {
        Json::Value entry(Json::objectValue);
        entry["class"] = state.registry[i].className;
        Json::Value names(Json::arrayValue);
        for (size_t n = 0; n < state.registry[i].bsdNames.size() && n < DriverModel::kMaxBsdNames; ++n)
            names.append(state.registry[i].bsdNames[n]);
        entry["bsdNames"] = names;
        registry.append(entry);
    }
    root["registry"] = registry;
    return root;
}

DriverState readState()
{
    const AdministratorFileRights machine; // the machine's own state
    const auto text = Paths::readBoundedFile(statePath(), kMaxStateBytes);
    if (!text)
        return DriverState();
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // The state nests five levels at most (root, registry, entry, bsdNames, name). Text nested
    // deeper than the limit makes the parser throw instead of returning false, hence the catch
    // below.
    builder["stackLimit"] = 8;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    try {
        if (!reader->parse(text->data(), text->data() + text->size(), &root, &errors))
            return DriverState();
    } catch (const std::exception&) {
        return DriverState();
    }
    return fromJson(root);
}

bool writeState(const DriverState& state)
{
    const AdministratorFileRights machine;
    // On a fresh machine the first write finds no folder yet.
    if (!Paths::makeDirs(folder()))
        return false;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return replaceFile(statePath(), Json::writeString(builder, toJson(state)));
}

// The state folder's lock, held for one change.
class StateLock {
public:
    // Blocks until no other process or StateLock holds the lock. The lock has a file of its own,
    // so replacing state.json does not change what the others wait on.
    StateLock()
    {
        const AdministratorFileRights machine;
        // O_CLOEXEC keeps the descriptor from a program started meanwhile, which would otherwise
        // hold the lock on after this process closes it. O_NOFOLLOW refuses a symbolic link in the
        // lock file's place.
        if (Paths::makeDirs(folder()))
            fd_ = ::open((folder() + "/lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        // A signal may interrupt the wait; only then is it started again.
        while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~StateLock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    StateLock(const StateLock&) = delete;
    StateLock& operator=(const StateLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// The added "/" keeps neighbours apart: "/m/root2" is not in "/m/root", while "/m/root" and
// "/m/root/tmp" are. The comparison is on text alone, so callers normalize the path first.
bool hasPrefixFolder(const std::string& path, std::string folderPath)
{
    while (folderPath.size() > 1 && folderPath.back() == '/')
        folderPath.pop_back();
    return path == folderPath || path.rfind(folderPath + "/", 0) == 0;
}

} // namespace

DriverState DriverModel::state()
{
    return readState();
}

// Overwrites every field. A caller that changes only some of them uses update(), or it would undo
// what another process wrote since its read.
bool DriverModel::setState(const DriverState& state)
{
    StateLock lock;
    return lock.held() && writeState(state);
}

// `change` must not call setState(), update(), approve() or reset(): they open the lock file anew
// and would wait for the lock held here. It is not called when the lock cannot be had.
bool DriverModel::update(const std::function<void(DriverState&)>& change)
{
    StateLock lock;
    if (!lock.held())
        return false;
    // Read only once the lock is held, so the change builds on the latest state.
    DriverState state = readState();
    change(state);
    return writeState(state);
}

bool DriverModel::approve()
{
    return update([](DriverState& state) {
        // An extension that is not waiting stays as it is; the kernel extension is allowed in
        // either case.
        if (state.dextAwaitingApproval && !state.dextEnabled) {
            state.dextAwaitingApproval = false;
            state.dextEnabled = true;
        }
        state.kextAllowed = true;
    });
}

void DriverModel::reset()
{
    StateLock lock;
    const AdministratorFileRights machine;
    ::unlink(statePath().c_str());
    // The system's own folders stay, empty.
    std::error_code ignored;
    for (const char* location : {"/Library/Extensions", "/Library/LaunchDaemons", "/tmp"}) {
        // Takes the folder itself along with its contents, so it is made again right after.
        fs::remove_all(Paths::system(location), ignored);
        Paths::makeDirs(Paths::system(location));
    }
    // As on the real system, anybody may put files in "/tmp" (and only remove their own).
    ::chmod(Paths::system("/tmp").c_str(), 01777);
}

bool DriverModel::installKext(const std::string& systemPath, const std::string& version, const std::string& identifier)
{
    const std::string local = localPath(systemPath);
    const AdministratorFileRights machine;
    // localPath() leaves paths in the program's bundle as they are, so its result may lie outside
    // the machine root; such a path is refused before any folder is made.
    if (!insideMachineRoot(local) || !Paths::makeDirs(local + "/Contents"))
        return false;
    const std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                              "<plist version=\"1.0\">\n<dict>\n"
                              "\t<key>CFBundleIdentifier</key>\n\t<string>" +
                              identifier + "</string>\n\t<key>CFBundleVersion</key>\n\t<string>" + version +
                              "</string>\n</dict>\n</plist>\n";
    return replaceFile(local + "/Contents/Info.plist", plist);
}

std::string DriverModel::localPath(const std::string& path)
{
    // Normalizing first settles ".." before the folders are compared: "/Library/../tmp/x" counts
    // as "/tmp/x". An empty path means "/".
    const std::string normal = fs::path(path.empty() ? std::string("/") : path).lexically_normal().string();
    // A path already mapped into the machine root comes back unchanged, so mapping it twice does
    // no harm.
    if (hasPrefixFolder(normal, Paths::machineRoot()) || hasPrefixFolder(normal, Paths::mainBundle()))
        return normal;
    return fs::path(Paths::system(normal)).lexically_normal().string();
}

bool DriverModel::insideMachineRoot(const std::string& localPath)
{
    // Strictly inside: "/" mapped is the machine root itself, which no tool may remove.
    std::string normal = fs::path(localPath).lexically_normal().string();
    // Normalizing keeps a trailing slash, and with it the root itself would pass for something
    // inside.
    while (normal.size() > 1 && normal.back() == '/')
        normal.pop_back();
    const std::string root = Paths::machineRoot();
    return normal != root && hasPrefixFolder(normal, root);
}

std::string DriverModel::shortVersionOf(const std::string& version)
{
    const size_t first = version.find('.');
    // In "1.11.20" the dots are at 1 and 4, which gives "1.11". With fewer than two dots the
    // version comes back whole.
    const size_t second = first == std::string::npos ? first : version.find('.', first + 1);
    return second == std::string::npos ? version : version.substr(0, second);
}

std::string DriverModel::buildOf(const std::string& version)
{
    const size_t first = version.find('.');
    const size_t second = first == std::string::npos ? first : version.find('.', first + 1);
    return second == std::string::npos ? std::string("0") : version.substr(second + 1);
}

} // namespace platform::sim

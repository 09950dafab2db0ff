#include "World.h"

#include <algorithm>
#include <cctype>

#include "DriverScenario.h"
#include "ScenarioFields.h"
#include "platform/FileIdentity.h"
#include "platform/Paths.h"
#include "platform/Tools.h"

#include <json/reader.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::sim {

namespace {
constexpr std::streamsize kMaxScenarioBytes = 1 << 20;
// Far above any real machine, low enough that a hostile file costs nothing.
constexpr int kMaxNesting = 64;
constexpr Json::ArrayIndex kMaxDevices = 64;

struct KindRegistry {
    std::mutex mutex;
    std::map<std::string, World::DeviceLoader> loaders;
    std::map<std::string, World::ResetHook> resetHooks;
};

KindRegistry& kinds()
{
    static KindRegistry instance;
    return instance;
}

// Made when this library loads, ahead of every library built on it. Objects of static storage
// end in the reverse order of their making, so the registry outlives the controller library's
// sleep-check thread, which reaches the machine until that library joins it at exit. Made on
// first use instead (often on that very thread), it went before the join.
[[maybe_unused]] const KindRegistry& gKindsFromLoad = kinds();

// The file system kind that the disk utility's format name makes.
std::string fileSystemOf(const std::string& format)
{
    if (format == "JHFS+" || format == "HFS+" || format == "JHFSX" || format == "HFSX")
        return "hfs";
    if (format == "APFS")
        return "apfs";
    if (format == "ExFAT")
        return "exfat";
    if (format == "FAT32" || format == "MS-DOS")
        return "msdos";
    return "hfs";
}

void setError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}

// The group of a user the machine file names: the account's own, or for a user without an
// account the number of the user (a group of its own), never the group of this process.
uint32_t primaryGroupOf(uint32_t uid)
{
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->pw_gid;
    return uid;
}
} // namespace

World::World()
    : registry_(std::make_unique<RegistryModel>()), scsi_(std::make_unique<ScsiBus>()),
      power_(std::make_unique<PowerModel>()), storage_(std::make_unique<StorageModel>()),
      hid_(std::make_unique<HidBus>(*registry_)), diskArbitration_(std::make_unique<DiskArbitrationModel>(*storage_)),
      drives_(std::make_unique<DriveBay>(*registry_, *diskArbitration_)), tools_(std::make_unique<ToolsModel>()),
      authorization_(std::make_unique<AuthorizationModel>()),
      connections_(std::make_unique<ConnectionModel>(*registry_)), systemLog_(std::make_unique<SystemLogModel>())
{
    access_.processIsAdmin = ::geteuid() == 0;
    storage_->reset(*registry_);
    // The driver lies in the state folder, which outlives a run: a new machine starts with the
    // default one.
    DriverModel::reset();
    // What the disk utility does to the machine once it succeeded.
    tools_->setEffect(Tools::kDiskUtility, [this](const std::vector<std::string>& arguments, int exitStatus) {
        if (exitStatus != 0)
            return;
        // "eraseDisk <format> <name> <disk>": a new scheme with one volume, which the disk
        // utility then lists from the state folder.
        if (arguments.size() == 4 && arguments[0] == "eraseDisk") {
            if (drives_->erase(arguments[3], arguments[2], fileSystemOf(arguments[1])))
                ToolState("diskutil")
                    .setTargetAnswer("list", diskNameOf(arguments[3]), {0, drives_->listing(arguments[3])});
            return;
        }
        // "partitionDisk <disk> 1 <format> <name> R": one partition filling the disk, laid out
        // as an erase lays it out. The format names are case-insensitive here.
        if (arguments.size() == 6 && arguments[0] == "partitionDisk" && arguments[2] == "1") {
            std::string format = arguments[3];
            std::transform(format.begin(), format.end(), format.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            const std::string fsType = format == "exfat" ? "exfat" : format == "apfs" ? "apfs" : "hfs";
            if (drives_->erase(arguments[1], arguments[4], fsType))
                ToolState("diskutil")
                    .setTargetAnswer("list", diskNameOf(arguments[1]), {0, drives_->listing(arguments[1])});
            return;
        }
        diskArbitration_->applyDiskUtility(arguments);
    });
    host_->apply(HostState());
}

void World::setExchangeHook(ExchangeHook hook)
{
    std::shared_ptr<const ExchangeHook> installed;
    if (hook)
        installed = std::make_shared<const ExchangeHook>(std::move(hook));
    std::lock_guard<std::mutex> lock(exchangeHookMutex_);
    exchangeHook_.swap(installed);
}

void World::beforeExchange(Exchange exchange) const
{
    std::shared_ptr<const ExchangeHook> hook;
    {
        std::lock_guard<std::mutex> lock(exchangeHookMutex_);
        hook = exchangeHook_;
    }
    if (hook)
        (*hook)(exchange);
}

void World::reset()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    resetLocked();
}

void World::resetLocked()
{
    os_ = OsState();
    DriverModel::reset();
    access_ = AccessState();
    access_.processIsAdmin = ::geteuid() == 0;
    returnsToFront_ = 0;
    scenarioPath_.clear();
    std::map<std::string, ResetHook> hooks;
    {
        std::lock_guard<std::mutex> regLock(kinds().mutex);
        hooks = kinds().resetHooks;
    }
    for (auto& [name, hook] : hooks)
        hook(*this);
    // Whatever a device family left behind goes with the machine.
    scsi_->clear();
    power_->reset();
    hid_->reset();
    drives_->reset();
    diskArbitration_->reset();
    tools_->reset();
    authorization_->reset();
    connections_->reset();
    systemLog_->reset();
    registry_->clear();
    sysctls_.clear();
    storage_->reset(*registry_);
    host_->apply(HostState());
    // The privileged starts so far are a record of this machine's past, too.
    const AdministratorFileRights machine; // the machine's own state
    ::unlink((Paths::stateDir() + "/privileged-starts").c_str());
    ::unlink((Paths::stateDir() + "/privileged-environments").c_str());
}

namespace {

// The text of a machine file, at most kMaxScenarioBytes.
bool readScenarioFile(const std::string& path, std::string* text, std::string* error)
{
    // The machine description stands for what the system itself knows.
    const AdministratorFileRights machine;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        setError(error, "cannot open the file");
        return false;
    }
    text->resize(static_cast<size_t>(kMaxScenarioBytes) + 1);
    in.read(text->data(), kMaxScenarioBytes + 1);
    if (in.gcount() > kMaxScenarioBytes) {
        setError(error, "the file is larger than 1 MiB");
        return false;
    }
    text->resize(static_cast<size_t>(in.gcount()));
    return true;
}

// A machine description's JSON object. jsoncpp reports some faults by throwing (nesting beyond its
// stack limit); the caller catches them.
bool parseScenario(const std::string& json, Json::Value* root, std::string* error)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = kMaxNesting;
    // A key given twice says two things of one field: the file is malformed, not its last word.
    builder["rejectDupKeys"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string parseErrors;
    if (!reader->parse(json.data(), json.data() + json.size(), root, &parseErrors)) {
        setError(error, "malformed JSON: " + parseErrors);
        return false;
    }
    if (!root->isObject()) {
        setError(error, "the machine description must be a JSON object");
        return false;
    }
    return true;
}

// The "user" object of a machine description into `access`.
bool readUserScenario(const Json::Value& user, AccessState* access, std::string* error)
{
    namespace sc = scenario;
    if (user.isNull())
        return true;
    if (!user.isObject()) {
        setError(error, "\"user\" must be an object");
        return false;
    }
    std::string authorization;
    std::string reason;
    if (!sc::onlyKnownKeys(user, {"admin", "authorization", "realUid", "effectiveUid", "frontmost"}, &reason) ||
        !sc::readBool(user, "admin", &access->processIsAdmin, &reason) ||
        !sc::readBool(user, "frontmost", &access->frontmost, &reason) ||
        !sc::readNumberField(user, "realUid", &access->realUid, &reason) ||
        !sc::readNumberField(user, "effectiveUid", &access->effectiveUid, &reason) ||
        !sc::readChoice(user, "authorization", {"granted", "refused"}, &authorization, &reason)) {
        setError(error, "\"user\": " + reason);
        return false;
    }
    if (!authorization.empty())
        access->authorizationGranted = authorization == "granted";
    if (user.isMember("realUid"))
        access->realGid = primaryGroupOf(access->realUid);
    return true;
}

} // namespace

bool World::loadScenarioFile(const std::string& path, std::string* error)
{
    std::string text;
    if (!readScenarioFile(path, &text, error))
        return false;
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!loadScenarioText(text, error))
        return false;
    scenarioPath_ = path;
    return true;
}

bool World::loadScenarioText(const std::string& json, std::string* error)
{
    // jsoncpp reports some faults by throwing (nesting beyond its stack limit, a wrong type
    // asked of a value); none of that may leave the machine reader.
    try {
        Json::Value root;
        if (!parseScenario(json, &root, error))
            return false;
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        resetLocked();
        if (!applyScenario(root, error)) {
            resetLocked();
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        resetLocked();
        setError(error, std::string("unreadable machine description: ") + e.what());
        return false;
    }
}

bool World::accessOfMachineFile(const std::string& path, AccessState* access, std::string* error)
{
    AccessState described;
    described.processIsAdmin = ::geteuid() == 0;
    std::string text;
    Json::Value root;
    try {
        if (!readScenarioFile(path, &text, error) || !parseScenario(text, &root, error) ||
            !readUserScenario(root["user"], &described, error))
            return false;
    } catch (const std::exception& e) {
        setError(error, std::string("unreadable machine description: ") + e.what());
        return false;
    }
    *access = described;
    return true;
}

bool World::applyScenario(const Json::Value& root, std::string* error)
{
    namespace sc = scenario;
    std::string reason;
    if (!sc::onlyKnownKeys(root, {"os", "driver", "user", "host", "devices"}, &reason)) {
        setError(error, reason + " at the top level (expected \"os\", \"driver\", \"user\", \"host\" or \"devices\")");
        return false;
    }
    const Json::Value& os = root["os"];
    if (!os.isNull()) {
        if (!os.isObject()) {
            setError(error, "\"os\" must be an object");
            return false;
        }
        if (!sc::onlyKnownKeys(os, {"darwinRelease", "cpu", "translated"}, &reason) ||
            !sc::readVersionText(os, "darwinRelease", 1, 3, &os_.darwinRelease, &reason) ||
            !sc::readChoice(os, "cpu", {"intel", "arm"}, &os_.cpu, &reason) ||
            !sc::readBool(os, "translated", &os_.translated, &reason)) {
            setError(error, "\"os\": " + reason);
            return false;
        }
    }
    const Json::Value& driver = root["driver"];
    if (!driver.isNull()) {
        if (!driver.isObject()) {
            setError(error, "\"driver\" must be an object");
            return false;
        }
        if (!applyDriverScenario(driver, &reason)) {
            setError(error, "\"driver\": " + reason);
            return false;
        }
    }
    if (!readUserScenario(root["user"], &access_, error))
        return false;
    if (root.isMember("host")) {
        HostState host;
        if (!readHostScenario(root["host"], &host, &reason)) {
            setError(error, "\"host\": " + reason);
            return false;
        }
        host_->apply(host);
    }
    const Json::Value& devices = root["devices"];
    if (devices.isNull())
        return true;
    if (!devices.isArray() || devices.size() > kMaxDevices) {
        setError(error, "\"devices\" must be a list of at most " + std::to_string(kMaxDevices) + " devices");
        return false;
    }
    for (Json::ArrayIndex i = 0; i < devices.size(); ++i) {
        const Json::Value& entry = devices[i];
        const std::string where = "\"devices\"[" + std::to_string(i) + "]";
        if (!entry.isObject() || !entry["kind"].isString()) {
            setError(error, where + " must be an object with a \"kind\" text");
            return false;
        }
        const std::string kind = entry["kind"].asString();
        DeviceLoader loader;
        {
            std::lock_guard<std::mutex> regLock(kinds().mutex);
            auto it = kinds().loaders.find(kind);
            if (it != kinds().loaders.end())
                loader = it->second;
        }
        if (!loader) {
            setError(error, where + ": unknown device kind \"" + kind + "\"");
            return false;
        }
        std::string deviceError;
        if (!loader(*this, entry, &deviceError)) {
            setError(error, where + " (" + kind + "): " + deviceError);
            return false;
        }
    }
    return true;
}

std::string World::scenarioPath() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return scenarioPath_;
}

OsState World::os() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return os_;
}

void World::setOs(const OsState& os)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    os_ = os;
}

DriverState World::driver() const
{
    return DriverModel::state();
}

void World::setDriver(const DriverState& driver)
{
    DriverModel::setState(driver);
}

AccessState World::access() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return access_;
}

void World::setAccess(const AccessState& access)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    access_ = access;
}

namespace {

// Appends one record to a bounded, owner-only log of the state folder.
bool appendRecord(const std::string& path, const std::string& record)
{
    constexpr off_t kMaxLogBytes = 1 << 20;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size < kMaxLogBytes;
    ok = ok && ::write(fd, record.data(), record.size()) == static_cast<ssize_t>(record.size());
    ::close(fd);
    return ok;
}

std::string tabSeparatedLine(const std::vector<std::string>& items)
{
    std::string line;
    for (size_t i = 0; i < items.size(); ++i)
        line += (i ? "\t" : "") + items[i];
    return line + '\n';
}

} // namespace

bool World::recordPrivilegedStart(const std::string& program, const std::vector<std::string>& arguments,
                                  const std::vector<std::string>* environment)
{
    constexpr size_t kMaxRecordBytes = 64 * 1024;
    std::vector<std::string> started{program};
    started.insert(started.end(), arguments.begin(), arguments.end());
    const std::string record = tabSeparatedLine(started);
    const std::string environmentRecord = environment ? tabSeparatedLine(*environment) : std::string();
    if (record.size() > kMaxRecordBytes || environmentRecord.size() > kMaxRecordBytes)
        return false;
    const std::string dir = Paths::stateDir();
    const AdministratorFileRights machine;
    if (!Paths::makeDirs(dir))
        return false;
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return appendRecord(dir + "/privileged-starts", record) &&
           (!environment || appendRecord(dir + "/privileged-environments", environmentRecord));
}

void World::returnToFront()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    access_.frontmost = true;
    ++returnsToFront_;
}

uint64_t World::returnsToFront() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return returnsToFront_;
}

void World::setSysctl(const std::string& name, SysctlValue value)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    sysctls_[name] = std::move(value);
}

void World::removeSysctl(const std::string& name)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    sysctls_.erase(name);
}

std::optional<SysctlValue> World::sysctl(const std::string& name) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // An empty release stands for a system whose release cannot be read.
    if (name == "kern.osrelease")
        return os_.darwinRelease.empty() ? std::nullopt : std::optional(SysctlValue::string(os_.darwinRelease));
    if (name == "kern.ostype")
        return SysctlValue::string("Darwin");
    // The processor type with the 64-bit flag: x86 (7) or ARM (12).
    if (name == "hw.cputype")
        return SysctlValue::int32(os_.cpu == "arm" ? 0x0100000C : 0x01000007);
    if (name == "sysctl.proc_translated")
        return SysctlValue::int32(os_.translated ? 1 : 0);
    auto it = sysctls_.find(name);
    if (it == sysctls_.end())
        return std::nullopt;
    return it->second;
}

void World::registerDeviceKind(const std::string& kind, DeviceLoader loader)
{
    std::lock_guard<std::mutex> lock(kinds().mutex);
    kinds().loaders[kind] = std::move(loader);
}

void World::registerResetHook(const std::string& name, ResetHook hook)
{
    std::lock_guard<std::mutex> lock(kinds().mutex);
    kinds().resetHooks[name] = std::move(hook);
}

} // namespace platform::sim

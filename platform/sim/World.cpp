#include "World.h"

#include "platform/Paths.h"

#include <json/reader.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::sim {

namespace {
constexpr std::streamsize kMaxScenarioBytes = 1 << 20;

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

void setError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}
}  // namespace

World::World()
    : registry_(std::make_unique<RegistryModel>()), scsi_(std::make_unique<ScsiBus>()),
      power_(std::make_unique<PowerModel>()), storage_(std::make_unique<StorageModel>())
{
    access_.processIsAdmin = ::geteuid() == 0;
    storage_->reset(*registry_);
}

void World::reset()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    resetLocked();
}

void World::resetLocked()
{
    os_ = OsState();
    driver_ = DriverState();
    access_ = AccessState();
    access_.processIsAdmin = ::geteuid() == 0;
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
    registry_->clear();
    sysctls_.clear();
    storage_->reset(*registry_);
}

bool World::loadScenarioFile(const std::string& path, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        setError(error, "cannot open the file");
        return false;
    }
    std::string text;
    text.resize(static_cast<size_t>(kMaxScenarioBytes) + 1);
    in.read(text.data(), kMaxScenarioBytes + 1);
    if (in.gcount() > kMaxScenarioBytes) {
        setError(error, "the file is larger than 1 MiB");
        return false;
    }
    text.resize(static_cast<size_t>(in.gcount()));
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!loadScenarioText(text, error))
        return false;
    scenarioPath_ = path;
    return true;
}

bool World::loadScenarioText(const std::string& json, std::string* error)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string parseErrors;
    if (!reader->parse(json.data(), json.data() + json.size(), &root, &parseErrors)) {
        setError(error, "malformed JSON: " + parseErrors);
        return false;
    }
    if (!root.isObject()) {
        setError(error, "the machine description must be a JSON object");
        return false;
    }
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    resetLocked();
    if (!applyScenario(root, error)) {
        resetLocked();
        return false;
    }
    return true;
}

bool World::applyScenario(const Json::Value& root, std::string* error)
{
    const Json::Value& os = root["os"];
    if (!os.isNull()) {
        if (!os.isObject()) {
            setError(error, "\"os\" must be an object");
            return false;
        }
        if (os.isMember("darwinRelease"))
            os_.darwinRelease = os["darwinRelease"].asString();
        if (os.isMember("cpu"))
            os_.cpu = os["cpu"].asString();
    }
    const Json::Value& driver = root["driver"];
    if (!driver.isNull()) {
        if (!driver.isObject()) {
            setError(error, "\"driver\" must be an object");
            return false;
        }
        if (driver.isMember("dextEnabled"))
            driver_.dextEnabled = driver["dextEnabled"].asBool();
        if (driver.isMember("dextVersion"))
            driver_.dextVersion = driver["dextVersion"].asString();
        if (driver.isMember("kextLoaded"))
            driver_.kextLoaded = driver["kextLoaded"].asBool();
    }
    const Json::Value& user = root["user"];
    if (!user.isNull()) {
        if (!user.isObject()) {
            setError(error, "\"user\" must be an object");
            return false;
        }
        const Json::Value& admin = user["admin"];
        const Json::Value& authorization = user["authorization"];
        const bool authorizationValid =
            authorization.isNull() || (authorization.isString() && (authorization.asString() == "granted" ||
                                                                    authorization.asString() == "refused"));
        if ((!admin.isNull() && !admin.isBool()) || !authorizationValid) {
            setError(error,
                     "\"user\" takes \"admin\" (true or false) and \"authorization\" (\"granted\" or \"refused\")");
            return false;
        }
        if (admin.isBool())
            access_.processIsAdmin = admin.asBool();
        if (authorization.isString())
            access_.authorizationGranted = authorization.asString() == "granted";
    }
    const Json::Value& devices = root["devices"];
    if (devices.isNull())
        return true;
    if (!devices.isArray()) {
        setError(error, "\"devices\" must be an array");
        return false;
    }
    for (const Json::Value& entry : devices) {
        const std::string kind = entry.isObject() ? entry["kind"].asString() : std::string();
        DeviceLoader loader;
        {
            std::lock_guard<std::mutex> regLock(kinds().mutex);
            auto it = kinds().loaders.find(kind);
            if (it != kinds().loaders.end())
                loader = it->second;
        }
        if (!loader) {
            setError(error, "unknown device kind \"" + kind + "\"");
            return false;
        }
        std::string deviceError;
        if (!loader(*this, entry, &deviceError)) {
            setError(error, "device \"" + kind + "\": " + deviceError);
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
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return driver_;
}

void World::setDriver(const DriverState& driver)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    driver_ = driver;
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

bool World::recordPrivilegedStart(const std::string& program, const std::vector<std::string>& arguments)
{
    constexpr size_t kMaxRecordBytes = 64 * 1024;
    constexpr off_t kMaxLogBytes = 1 << 20;
    if (!access().authorizationGranted)
        return false;
    std::string record = program;
    for (const std::string& argument : arguments)
        record += '\t' + argument;
    record += '\n';
    if (record.size() > kMaxRecordBytes)
        return false;
    const std::string dir = Paths::stateDir();
    if (!Paths::makeDirs(dir))
        return false;
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const std::string path = dir + "/privileged-starts";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size < kMaxLogBytes;
    ok = ok && ::write(fd, record.data(), record.size()) == static_cast<ssize_t>(record.size());
    ::close(fd);
    return ok;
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
    if (name == "kern.osrelease")
        return SysctlValue::string(os_.darwinRelease);
    if (name == "kern.ostype")
        return SysctlValue::string("Darwin");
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

}  // namespace platform::sim

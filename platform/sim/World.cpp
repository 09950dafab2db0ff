#include "World.h"

#include "platform/Tools.h"

#include <json/reader.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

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
    // Kept for the life of the process like the world: a library thread may reach the world for
    // the first time while the process exits, after function-local statics are destroyed.
    static KindRegistry* instance = new KindRegistry;
    return *instance;
}

void setError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}
}  // namespace

World::World()
    : registry_(std::make_unique<RegistryModel>()), scsi_(std::make_unique<ScsiBus>()),
      power_(std::make_unique<PowerModel>()), storage_(std::make_unique<StorageModel>()),
      hid_(std::make_unique<HidBus>(*registry_)),
      diskArbitration_(std::make_unique<DiskArbitrationModel>(*storage_)),
      drives_(std::make_unique<DriveBay>(*registry_, *diskArbitration_)), tools_(std::make_unique<ToolsModel>()),
      connections_(std::make_unique<ConnectionModel>(*registry_))
{
    storage_->reset(*registry_);
    // What the disk utility does to the machine once it succeeded.
    tools_->setEffect(Tools::kDiskUtility, [this](const std::vector<std::string>& arguments, int exitStatus) {
        if (exitStatus == 0)
            diskArbitration_->applyDiskUtility(arguments);
    });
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
    connections_->reset();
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

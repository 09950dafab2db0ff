#pragma once
// The simulated machine behind every platform facility on Linux: one thread-safe world per
// process. It configures itself on first use from TARNWELL_MACHINE (a scenario file); without
// it the machine is empty: no devices, Darwin "23.4.0", an Intel processor, and the controller's
// DriverKit extension enabled at version 1.11.20.
//
// This header is the test-control side of the machine. Code of the system includes only
// platform/ headers; tests and the simulated devices include this one.

#include <json/value.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace platform::sim {

struct OsState {
    std::string darwinRelease = "23.4.0";
    std::string cpu = "intel";  // "intel" or "arm"
};

struct DriverState {
    bool dextEnabled = true;
    std::string dextVersion = "1.11.20";
    bool kextLoaded = false;
};

class World {
public:
    /** Reads one "devices" entry of a scenario and attaches the device; false with a reason
     *  when the entry is malformed. */
    using DeviceLoader = std::function<bool(World&, const Json::Value& entry, std::string* error)>;
    /** Called by reset() so device families can drop the devices they attached. */
    using ResetHook = std::function<void(World&)>;

    static World& instance();

    /** Back to the empty default machine. */
    void reset();
    /** Replaces the machine by the one described in a scenario file (at most 1 MiB). */
    bool loadScenarioFile(const std::string& path, std::string* error = nullptr);
    bool loadScenarioText(const std::string& json, std::string* error = nullptr);
    std::string scenarioPath() const;

    OsState os() const;
    void setOs(const OsState& os);
    DriverState driver() const;
    void setDriver(const DriverState& driver);

    /** Device families register the "kind" names they read from scenario files. */
    static void registerDeviceKind(const std::string& kind, DeviceLoader loader);
    static void registerResetHook(const std::string& name, ResetHook hook);

    /** The world's lock, for device models that keep state with it. Re-entrant. */
    std::recursive_mutex& mutex() const { return mutex_; }

private:
    World();
    bool applyScenario(const Json::Value& root, std::string* error);
    void resetLocked();

    mutable std::recursive_mutex mutex_;
    OsState os_;
    DriverState driver_;
    std::string scenarioPath_;
};

}  // namespace platform::sim

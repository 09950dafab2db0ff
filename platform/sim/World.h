#pragma once
// The simulated machine behind every platform facility on Linux: one thread-safe world per
// process. It configures itself on first use from TARNWELL_MACHINE (a scenario file); without
// it the machine is empty: no devices, Darwin "23.4.0", an Intel processor, and the controller's
// DriverKit extension enabled at version 1.11.20.
//
// This header is the test-control side of the machine. Code of the system includes only
// platform/ headers; tests and the simulated devices include this one.

#include "RegistryModel.h"
#include "HidBus.h"
#include "PowerModel.h"
#include "ScsiBus.h"
#include "StorageModel.h"
#include "DiskArbitrationModel.h"
#include "DriveBay.h"
#include "ToolsModel.h"
#include "AuthorizationModel.h"
#include "ConnectionModel.h"
#include "SystemLogModel.h"
#include "DriverModel.h"
#include "HostModel.h"

#include <json/value.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace platform::sim {

struct OsState {
    /** Empty: "kern.osrelease" cannot be read. */
    std::string darwinRelease = "23.4.0";
    std::string cpu = "intel"; // "intel" or "arm"
    /** The program runs translated (an Intel program on an Apple processor). */
    bool translated = false;
};

/** The user the program runs as, and what the system answers when it asks for rights. */
struct AccessState {
    bool processIsAdmin = false;      // set from the real effective user at reset
    bool authorizationGranted = true; // the user authorises a privileged start
    bool frontmost = true;            // the program is the frontmost application of the session
    // The process's users; the real ones of this process unless a test or scenario says otherwise.
    uint32_t realUid = ::getuid();
    uint32_t realGid = ::getgid();
    uint32_t effectiveUid = ::geteuid();
};

/** A kernel value as Sysctl reads it. */
struct SysctlValue {
    enum class Type { Int32, Int64, String };
    Type type = Type::Int32;
    int64_t number = 0;
    std::string text;

    static SysctlValue int32(int32_t value) { return {Type::Int32, value, {}}; }
    static SysctlValue int64(int64_t value) { return {Type::Int64, value, {}}; }
    static SysctlValue string(std::string value) { return {Type::String, 0, std::move(value)}; }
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
    /** The process's users as the machine file at `path` describes them (the process's own where
     *  it names none), read without building a machine (a process that builds none keeps the
     *  machine's state as it is). False, with the reason, when the file cannot say: it cannot be
     *  read, is no JSON object, or its "user" entry is refused. */
    static bool accessOfMachineFile(const std::string& path, AccessState* access, std::string* error = nullptr);
    std::string scenarioPath() const;

    OsState os() const;
    void setOs(const OsState& os);
    /** The controller driver; kept in the state folder (DriverModel), where other processes
     *  see it. */
    DriverState driver() const;
    void setDriver(const DriverState& driver);

    AccessState access() const;
    void setAccess(const AccessState& access);
    /** A privileged start the user authorised: recorded in the state folder (one line per start,
     *  the program and its arguments separated by tabs), never run. When the caller gave the
     *  environment, it goes to "privileged-environments", one line per start, its entries
     *  separated by tabs. False when the record cannot be written. */
    bool recordPrivilegedStart(const std::string& program, const std::vector<std::string>& arguments,
                               const std::vector<std::string>* environment = nullptr);
    /** The program asked to be brought to the front: it is frontmost from now on, and counted. */
    void returnToFront();
    /** How often the program asked to be brought to the front since the machine was made. */
    uint64_t returnsToFront() const;

    /** Device families register the "kind" names they read from scenario files. */
    static void registerDeviceKind(const std::string& kind, DeviceLoader loader);
    static void registerResetHook(const std::string& name, ResetHook hook);

    /** The registry tree of the machine's services. */
    RegistryModel& registry() { return *registry_; }
    /** SCSI pass-through: targets by service, failure scripts, the command log. */
    ScsiBus& scsi() { return *scsi_; }
    /** Power management: send messages to registrations, read their allows. */
    PowerModel& power() { return *power_; }
    /** HID devices: plug, unplug, input reports, failures, the exchange log. */
    HidBus& hid() { return *hid_; }
    /** Mounted file systems, whole disks and block storage devices. */
    StorageModel& storage() { return *storage_; }
    /** Disks by BSD name, sessions, approvals and mounts. */
    DiskArbitrationModel& diskArbitration() { return *diskArbitration_; }
    /** Plug and unplug drives (registry entries, disks, mounts). */
    DriveBay& drives() { return *drives_; }
    /** Command-line tools: the programs that stand in for them, their state folders. */
    ToolsModel& tools() { return *tools_; }
    /** Authorisation references and the administrator rights they hold. */
    AuthorizationModel& authorization() { return *authorization_; }
    /** User-client connections to driver services. */
    ConnectionModel& connections() { return *connections_; }
    /** The system log's recent entries. */
    SystemLogModel& systemLog() { return *systemLog_; }
    /** The computer: identity, model, processor, firmware table, system disk, boot volume. */
    HostModel& host() { return *host_; }

    /** Kernel values ("kern.osrelease", "hw.cputype" and "sysctl.proc_translated" follow os()). */
    void setSysctl(const std::string& name, SysctlValue value);
    void removeSysctl(const std::string& name);
    std::optional<SysctlValue> sysctl(const std::string& name) const;

    enum class Exchange { ScsiCommand, HidReport, ConnectionCall };
    /** Runs on the exchanging thread before every exchange with a device, with its kind, outside
     *  every lock of the machine, so a test can note where exchanges happen or hold them back.
     *  Not part of the machine: a reset keeps it, and the test that sets it sets it empty again. */
    using ExchangeHook = std::function<void(Exchange)>;
    void setExchangeHook(ExchangeHook hook);
    /** Called by the backends before each exchange. */
    void beforeExchange(Exchange exchange) const;

    /** The world's lock, for device models that keep state with it. Re-entrant. */
    std::recursive_mutex& mutex() const { return mutex_; }

private:
    World();
    bool applyScenario(const Json::Value& root, std::string* error);
    void resetLocked();

    mutable std::recursive_mutex mutex_;
    OsState os_;
    AccessState access_;
    uint64_t returnsToFront_ = 0;
    std::string scenarioPath_;
    std::unique_ptr<RegistryModel> registry_;
    std::unique_ptr<ScsiBus> scsi_;
    std::unique_ptr<PowerModel> power_;
    std::unique_ptr<StorageModel> storage_;
    std::unique_ptr<HidBus> hid_;
    std::unique_ptr<DiskArbitrationModel> diskArbitration_;
    std::unique_ptr<DriveBay> drives_;
    std::unique_ptr<ToolsModel> tools_;
    std::unique_ptr<AuthorizationModel> authorization_;
    std::unique_ptr<ConnectionModel> connections_;
    std::unique_ptr<SystemLogModel> systemLog_;
    std::map<std::string, SysctlValue> sysctls_;
    mutable std::mutex exchangeHookMutex_;
    std::shared_ptr<const ExchangeHook> exchangeHook_;
    std::unique_ptr<HostModel> host_ = std::make_unique<HostModel>(*this);
};

} // namespace platform::sim

#pragma once
// The computer itself, as the simulated machine describes it: its platform UUID, model and
// processor, network hardware addresses, firmware table (SMBIOS), system disk and boot volume.
// Applying a description publishes it where the system shows such facts: the registry root's
// "IOPlatformUUID", an "AppleSMBIOS" service with the raw table, the system disk's registry
// entries, kernel values ("hw.model", "machdep.cpu.brand_string", "hw.cpusubtype"), and what
// "system_profiler" and "bless" print, kept in the tools' state folders for their processes.

#include "platform/Registry.h"

#include <json/value.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform::sim {

class World;

struct MemoryModule {
    uint16_t sizeMiB = 0;
    uint8_t type = 0; // the firmware table's memory type code (26: DDR4)
    uint16_t speedMHz = 0;
};

/** What the firmware table holds: a base board, a processor and memory devices. */
struct SmbiosFacts {
    std::string boardManufacturer = "Apple Inc.";
    std::string boardProduct = "Mac-0000SIMULATED";
    std::string boardVersion = "Macmini8,1";
    std::string processor = "Intel(R) Core(TM) i7-8700B CPU @ 3.20GHz";
    std::vector<MemoryModule> memory{{8192, 26, 2667}, {8192, 26, 2667}};
};

struct HostState {
    /** Empty: derived for this application from the computer's own machine id. */
    std::string platformUuid;
    std::string model = "Macmini8,1";
    std::string modelName = "Mac mini";
    std::string cpuBrand = "Intel(R) Core(TM) i7-8700B CPU @ 3.20GHz";
    int32_t cpuSubtype = 8;
    /** The Ethernet hardware addresses (6 bytes each); nothing: those of the computer it runs on. */
    std::optional<std::vector<std::vector<uint8_t>>> ethernet;
    /** Nothing: the machine has no firmware table service. */
    std::optional<SmbiosFacts> smbios = SmbiosFacts();
    std::string bootVolume = "/dev/disk1s1";
    std::string systemDiskModel = "SIMULATED SSD 512GB";
    int64_t systemDiskSize = 500107862016;
};

class HostModel {
public:
    explicit HostModel(World& world) : world_(world) {}

    HostState state() const;
    /** Replaces the description and publishes it on the machine. */
    void apply(const HostState& state);

    /** The raw firmware table of the facts: base board (type 2), processor (type 4, in the 48-byte
     *  layout of SMBIOS 3), memory devices (type 17, 84-byte layout) and the end structure. */
    static std::vector<uint8_t> smbiosTable(const SmbiosFacts& facts);
    /** What "system_profiler -xml SPHardwareDataType" prints for the machine. */
    static std::string hardwareProfile(const HostState& state);
    /** A UUID for this application made from the computer's machine id by a keyed hash, so the
     *  machine id itself never leaves the computer. */
    static std::string derivedPlatformUuid();

private:
    World& world_;
    mutable std::mutex mutex_;
    HostState state_;
    RegistryEntryId firmwareService_ = kNoRegistryEntry;
};

/** Reads the machine description's "host" object into `state`; false with a reason. */
bool readHostScenario(const Json::Value& host, HostState* state, std::string* error);

} // namespace platform::sim

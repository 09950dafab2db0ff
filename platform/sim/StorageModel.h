#pragma once
// The simulated machine's storage: mounted file systems, which whole disk each device belongs
// to, and the block storage devices in the registry (with their serials and BSD names).
// The empty machine has a system disk "disk1" (serial "SIMSYSDISK0001") holding the root
// file system.

#include "platform/MountTable.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform::sim {

class RegistryModel;

class StorageModel {
public:
    std::vector<MountEntry> mounts() const;
    std::optional<std::string> wholeDisk(const std::string& device) const;

    // Test control.
    void setMounts(std::vector<MountEntry> mounts);
    void addMount(const MountEntry& mount);
    /** Removes the file systems mounted from `device`. */
    void removeMount(const std::string& device);
    /** A partition or disk device and the whole disk it belongs to. */
    void setWholeDisk(const std::string& bsdName, const std::string& wholeDisk);
    void removeWholeDisk(const std::string& bsdName);
    /** Adds a block storage device with its driver and media under a parent that carries the
     *  serial in "Device Characteristics"; an empty serial leaves that property out. */
    void addBlockDevice(RegistryModel& registry, const std::string& bsdName, const std::string& serial,
                        bool smartCapable = true);
    /** Back to the default machine (the caller's registry was reset already). */
    void reset(RegistryModel& registry);
    /** The system disk's model and size in bytes, where the system shows them. */
    void describeSystemDisk(RegistryModel& registry, const std::string& model, int64_t size);

private:
    struct BlockDeviceEntries {
        uint64_t device = 0;
        uint64_t media = 0;
    };
    BlockDeviceEntries addBlockDeviceEntries(RegistryModel& registry, const std::string& bsdName,
                                             const std::string& serial, bool smartCapable);

    mutable std::mutex mutex_;
    BlockDeviceEntries systemDisk_;
    std::vector<MountEntry> mounts_;
    std::map<std::string, std::string> wholeDisks_;
};

}  // namespace platform::sim

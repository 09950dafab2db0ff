/*
 * Fills in configurations for simulated drives, wraps a plugged drive's block storage device in an
 * entry point, and looks a device up in the mount table. driveConfig() plugs nothing itself: the
 * test hands the configuration to the simulated machine first, and driveEntry() then finds the
 * drive by the same BSD name. A name that finds no device gives a null pointer, so callers check
 * the result before using it.
 */
#pragma once
// Drives on the simulated machine for the device layer's tests.

#include "SimulatedMachine.h"
#include "devices/core/IOObject.h"
#include "devices/core/MacDriveEntryPoint.h"
#include "platform/MountTable.h"

#include <memory>
#include <string>
#include <vector>

namespace tw::test {

inline platform::sim::SimulatedDriveConfig driveConfig(const std::string& bsdName,
                                                       const std::vector<std::string>& volumes = {},
                                                       uint16_t vendorId = 0x1D7A, uint16_t productId = 0x0300)
{
    platform::sim::SimulatedDriveConfig config;
    config.bsdName = bsdName;
    // Derived from the name, so drives with different names have different serials: "disk4" gets
    // "SER-disk4".
    config.serial = "SER-" + bsdName;
    config.vendorId = vendorId;
    config.productId = productId;
    for (const std::string& volume : volumes) {
        platform::sim::SimulatedPartition partition;
        partition.volumeName = volume;
        config.partitions.push_back(partition);
    }
    return config;
}

/** An entry point over a plugged drive's block storage device. */
inline std::shared_ptr<Kelvor::MacDriveEntryPoint> driveEntry(const std::string& bsdName)
{
    const platform::RegistryEntryId device = platform::sim::World::instance().drives().blockStorageDevice(bsdName);
    if (device == 0)
        return nullptr;
    platform::Registry::retain(device); // the entry point gives its reference back
    return std::make_shared<Kelvor::MacDriveEntryPoint>(Kelvor::IOObject(device));
}

inline bool isMounted(const std::string& device)
{
    for (const platform::MountEntry& entry : platform::MountTable::entries()) {
        if (entry.device == device)
            return true;
    }
    return false;
}

} // namespace tw::test

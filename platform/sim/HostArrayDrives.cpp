/*
 * Keeps the simulated drive bay in step with a list of arrays. present() unplugs the drives whose
 * arrays are no longer listed, then plugs one for each new array that has a size; drives_ links an
 * array's key to the name the bay gave its drive.
 */
#include "HostArrayDrives.h"

#include "World.h"

#include <set>

namespace platform::sim {

void HostArrayDrives::present(const std::vector<Array>& arrays)
{
    DriveBay& bay = World::instance().drives();
    std::set<std::string> listed;
    for (const Array& array : arrays)
        listed.insert(array.key);
    for (auto it = drives_.begin(); it != drives_.end();) {
        if (listed.count(it->first)) {
            ++it;
            continue;
        }
        bay.unplug(it->second);
        it = drives_.erase(it);
    }
    for (const Array& array : arrays) {
        // An array already shown keeps its drive as it is, even if its size or volume name has
        // changed.
        if (drives_.count(array.key) || array.bytes == 0)
            continue;
        SimulatedDriveConfig config;
        config.serial = bridge_.serial;
        config.vendorId = bridge_.vendorId;
        config.productId = bridge_.productId;
        config.vendorName = bridge_.vendorName;
        config.productName = bridge_.productName;
        config.size = array.bytes;
        if (!array.volumeName.empty()) {
            SimulatedPartition volume;
            volume.volumeName = array.volumeName;
            volume.size = array.bytes;
            config.partitions.push_back(volume);
        }
        const std::string name = bay.plugAtFreeUnit(config, kFirstUnit);
        // An empty name is not recorded, so the next present() tries that array again.
        if (!name.empty())
            drives_[array.key] = name;
    }
}

void HostArrayDrives::clear()
{
    present({});
}

std::vector<std::string> HostArrayDrives::bsdNames() const
{
    std::vector<std::string> names;
    for (const auto& [key, name] : drives_)
        names.push_back(name);
    return names;
}

} // namespace platform::sim

/*
 * Holds the simulated machine's mount table and a map from BSD names to whole disks, and adds
 * block devices to the registry. reset() must come first: it sets the starting mounts, creates the
 * system disk and remembers its entries, which describeSystemDisk() later fills in. The mutex
 * guards the model's own data and is not recursive, so methods release it before they call another
 * method that takes it. Registry calls are made without holding it.
 */
#include "StorageModel.h"

#include "RegistryModel.h"

#include <algorithm>

namespace platform::sim {

namespace {
constexpr const char* kSystemDisk = "disk1";
constexpr const char* kSystemSerial = "SIMSYSDISK0001";
}  // namespace

// Returns a copy, so the caller can walk the list while mounts are added or removed.
std::vector<MountEntry> StorageModel::mounts() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return mounts_;
}

// Accepts a name with or without "/dev/": after a reset, "/dev/disk1s1" is cut to "disk1s1" and
// gives "disk1". A name that was never registered gives no value; the answer is not derived from
// the form of the name.
std::optional<std::string> StorageModel::wholeDisk(const std::string& device) const
{
    std::string name = device;
    if (name.rfind("/dev/", 0) == 0)
        name = name.substr(5);
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = wholeDisks_.find(name);
    if (it == wholeDisks_.end())
        return std::nullopt;
    return it->second;
}

void StorageModel::setMounts(std::vector<MountEntry> mounts)
{
    std::lock_guard<std::mutex> lock(mutex_);
    mounts_ = std::move(mounts);
}

void StorageModel::addMount(const MountEntry& mount)
{
    std::lock_guard<std::mutex> lock(mutex_);
    mounts_.push_back(mount);
}

// Compares the device text exactly as it was mounted, so "disk1s1" does not remove "/dev/disk1s1".
// Each mount of that device goes; no match is not an error.
void StorageModel::removeMount(const std::string& device)
{
    std::lock_guard<std::mutex> lock(mutex_);
    mounts_.erase(std::remove_if(mounts_.begin(), mounts_.end(),
                                 [&device](const MountEntry& mount) { return mount.device == device; }),
                  mounts_.end());
}

void StorageModel::removeWholeDisk(const std::string& bsdName)
{
    std::lock_guard<std::mutex> lock(mutex_);
    wholeDisks_.erase(bsdName);
}

// Keys are bare names without "/dev/", since wholeDisk() strips that before it looks them up. A
// second call for the same name replaces the first.
void StorageModel::setWholeDisk(const std::string& bsdName, const std::string& wholeDisk)
{
    std::lock_guard<std::mutex> lock(mutex_);
    wholeDisks_[bsdName] = wholeDisk;
}

// For callers that do not need the registry ids of the new entries.
void StorageModel::addBlockDevice(RegistryModel& registry, const std::string& bsdName, const std::string& serial,
                                  bool smartCapable)
{
    addBlockDeviceEntries(registry, bsdName, serial, smartCapable);
}

// Builds a chain of four entries, each added under the one before: transport, storage device,
// driver, medium. Only the device and the medium are returned, as these receive properties later.
StorageModel::BlockDeviceEntries StorageModel::addBlockDeviceEntries(RegistryModel& registry,
                                                                     const std::string& bsdName,
                                                                     const std::string& serial, bool smartCapable)
{
    PropertyDictionary characteristics;
    // With an empty serial the key is left out altogether, so a reader finds no serial rather than
    // an empty one.
    if (!serial.empty())
        characteristics["Serial Number"] = serial;
    PropertyDictionary bridgeProperties;
    bridgeProperties["Device Characteristics"] = PropertyValue::dictionary(characteristics);
    const RegistryEntryId transport =
        registry.add(0, {"IOAHCIDevice", {}, "", bridgeProperties});
    BlockDeviceEntries entries;
    entries.device = registry.add(
        transport, {"IOBlockStorageDevice", {}, "", {{"SMART Capable", PropertyValue::boolean(smartCapable)}}});
    const RegistryEntryId driver = registry.add(entries.device, {"IOBlockStorageDriver", {}, "", {}});
    entries.media =
        registry.add(driver, {"IOMedia", {}, "", {{"BSD Name", bsdName}, {"Whole", PropertyValue::boolean(true)}}});
    // A whole disk maps to itself, so looking up "disk1" works like looking up one of its slices.
    // This takes the mutex, so callers must not hold it.
    setWholeDisk(bsdName, bsdName);
    return entries;
}

void StorageModel::describeSystemDisk(RegistryModel& registry, const std::string& model, int64_t size)
{
    // The ids are copied out under the lock, which is released before the registry is called.
    BlockDeviceEntries system;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        system = systemDisk_;
    }
    // As the system shows it: the size on the medium, the model on the device above its driver.
    registry.setProperty(system.media, "Size", PropertyValue::number(size, 64));
    registry.setProperty(system.device, "Model", model);
}

// Adds the system disk to the given registry without removing entries from it. Afterwards both
// "disk1s1" and "disk1" lead to "disk1".
void StorageModel::reset(RegistryModel& registry)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        mounts_ = {MountEntry {"/dev/disk1s1", "/", "apfs", true}, MountEntry {"devfs", "/dev", "devfs", false}};
        wholeDisks_.clear();
        wholeDisks_["disk1s1"] = kSystemDisk;
    }
    // The lock above has to end before this call, because it reaches setWholeDisk(), which locks
    // the same mutex. It also has to follow the clearing of the map, or the new disk's entry would
    // be lost.
    const BlockDeviceEntries system = addBlockDeviceEntries(registry, kSystemDisk, kSystemSerial, true);
    std::lock_guard<std::mutex> lock(mutex_);
    systemDisk_ = system;
}

}  // namespace platform::sim

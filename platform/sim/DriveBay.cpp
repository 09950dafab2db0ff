/*
 * Keeps simulated drives in step between two models: for each drive it builds a chain of registry
 * entries, from the USB device down to the partitions, and hands the matching disks to the disk
 * arbitration. The drives live in drives_, keyed by whole-disk name such as "disk4" and guarded by
 * mutex_. Plugging reserves the name, builds the entries, stores the finished record and then
 * attaches the disks; erasing, listing and unplugging start from that record. Calls into the
 * arbitration are made with mutex_ released, because they can wait for the answers of approval
 * sessions.
 */
#include "DriveBay.h"

#include "DiskArbitrationModel.h"
#include "RegistryModel.h"

#include <algorithm>
#include <cstdio>

namespace platform::sim {

namespace {

// Sizes must stay below 2^63, since the cast to signed would turn larger ones negative.
PropertyValue number64(uint64_t value)
{
    return PropertyValue::number(static_cast<int64_t>(value), 64);
}

// Skips the four letters of "disk" and parses the rest, so "disk12" gives 12. The name must have a
// digit there, because std::stoll throws when it finds no number.
int64_t unitOf(const std::string& whole)
{
    return std::stoll(whole.substr(4));
}

PropertyDictionary mediaProperties(const SimulatedDriveConfig& config, const std::string& bsdName, bool isWhole,
                                   uint64_t bytes, const std::string& content)
{
    PropertyDictionary properties;
    properties["BSD Name"] = bsdName;
    // The search starts at index 4 to pass the "s" inside "disk" itself. "disk4s1" is cut at index
    // 5 to "disk4", unit 4; a whole-disk name has no later "s" and is used uncut, so a partition
    // carries the unit of its disk.
    properties["BSD Unit"] = PropertyValue::number(unitOf(bsdName.substr(0, bsdName.find('s', 4))), 32);
    properties["Whole"] = PropertyValue::boolean(isWhole);
    properties["Leaf"] = PropertyValue::boolean(!isWhole);
    properties["Size"] = number64(bytes);
    properties["Preferred Block Size"] = number64(config.preferredBlockSize);
    properties["Removable"] = config.removable;
    properties["Content"] = content;
    return properties;
}

// "2.0 GB", as the disk utility prints sizes.
std::string sizeText(uint64_t bytes)
{
    const char* units[] = {"B", "KB", "MB", "GB", "TB", "PB"};
    double value = static_cast<double>(bytes);
    size_t unit = 0;
    // Steps are of 1000, not 1024: 209715200 is divided twice and prints as "209.7 MB". The second
    // condition stops at PB, so the index can't run past the table.
    while (value >= 1000.0 && unit + 1 < sizeof units / sizeof *units) {
        value /= 1000.0;
        ++unit;
    }
    char text[32];
    // Plain bytes are never divided, so they print without a decimal, as in "512 B".
    std::snprintf(text, sizeof text, unit == 0 ? "%.0f %s" : "%.1f %s", value, units[unit]);
    return text;
}

// The partition type the disk utility lists for a file system.
std::string partitionType(const std::string& fsType, const std::string& volumeName)
{
    // The volume name decides here as well as the file system: an msdos volume with any other name
    // falls through to the last return, as exfat does.
    if (fsType == "msdos" && volumeName == "EFI")
        return "EFI";
    if (fsType == "hfs")
        return "Apple_HFS";
    if (fsType == "apfs")
        return "Apple_APFS";
    return "Microsoft Basic Data";
}

} // namespace

DriveBay::DriveBay(RegistryModel& registry, DiskArbitrationModel& arbitration)
    : registry_(registry), arbitration_(arbitration)
{
}

// Returns the registry id of the drive's USB device, or 0 when the name is refused or already in
// use.
RegistryEntryId DriveBay::plug(const SimulatedDriveConfig& config)
{
    const std::string whole = diskNameOf(config.bsdName);
    // Only whole-disk names may become keys of drives_, so "disk4s1" is refused. Twelve characters
    // leave eight for the unit after "disk", which keeps it within the 32 bits that
    // mediaProperties() gives it.
    if (whole.empty() || whole.find('s', 4) != std::string::npos || whole.size() > 12)
        return 0;
    uint64_t size = config.size;
    // A size of zero means the sum of the partitions: two of 200 and 300 bytes make a drive of
    // 500.
    if (size == 0) {
        for (const SimulatedPartition& partition : config.partitions)
            size += partition.size;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (drives_.count(whole))
            return 0;
        // The empty record reserves the name, so a second plug() of it fails while this one builds
        // the registry entries without holding the lock.
        drives_[whole] = {};
    }

    Plugged plugged;
    PropertyDictionary usb;
    usb["idVendor"] = PropertyValue::number(config.vendorId, 16);
    usb["idProduct"] = PropertyValue::number(config.productId, 16);
    usb["USB Vendor Name"] = config.vendorName;
    usb["USB Product Name"] = config.productName;
    if (!config.serial.empty())
        usb["USB Serial Number"] = config.serial;
    plugged.usbDevice = registry_.add(0, {"IOUSBHostDevice", {"IOUSBDevice"}, config.productName, usb});

    PropertyDictionary device;
    if (!config.interconnect.empty()) {
        PropertyDictionary protocol;
        protocol["Physical Interconnect"] = config.interconnect;
        protocol["Physical Interconnect Location"] = config.internal ? "Internal" : "External";
        device["Protocol Characteristics"] = PropertyValue::dictionary(protocol);
    }
    PropertyDictionary characteristics;
    characteristics["Vendor Name"] = config.vendorName;
    characteristics["Product Name"] = config.productName;
    characteristics["Product Revision Level"] = config.revision;
    device["Device Characteristics"] = PropertyValue::dictionary(characteristics);
    device["Product Revision Level"] = config.revision;
    // The platform ignores "Whole" when it matches block storage devices; the simulated
    // registry compares every key, so the device carries it.
    device["Whole"] = PropertyValue::boolean(true);
    plugged.blockDevice =
        registry_.add(plugged.usbDevice, {"IOSCSIPeripheralDeviceType00", {"IOBlockStorageDevice"}, "", device});
    const RegistryEntryId driver = registry_.add(plugged.blockDevice, {"IOBlockStorageDriver", {}, "", {}});

    const bool wholeDiskVolume = !config.wholeDiskFileSystem.empty();
    plugged.wholeMedia = registry_.add(
        driver, {"IOMedia",
                 {},
                 config.productName + " Media",
                 mediaProperties(config, whole, true, size,
                                 wholeDiskVolume ? config.wholeDiskFileSystem : "GUID_partition_scheme")});
    // A drive that is one volume has no scheme entry; erase() recognises it by the zero id and
    // adds the scheme then.
    if (!wholeDiskVolume)
        plugged.scheme = registry_.add(plugged.wholeMedia, {"IOGUIDPartitionScheme", {"IOPartitionScheme"}, "", {}});
    // addPartitions() reads the partitions from this copy, so it must be in place, and emptied for
    // a whole-disk volume, before that call.
    plugged.config = config;
    if (wholeDiskVolume)
        plugged.config.partitions.clear();
    plugged.size = size;

    std::vector<ArbitratedDisk> disks;
    ArbitratedDisk wholeDisk;
    wholeDisk.bsdName = whole;
    wholeDisk.wholeName = whole;
    wholeDisk.whole = true;
    wholeDisk.internal = config.internal;
    wholeDisk.size = size;
    wholeDisk.blockSize = config.preferredBlockSize;
    if (wholeDiskVolume) {
        wholeDisk.mountable = true;
        wholeDisk.volumeKind = config.wholeDiskFileSystem;
        wholeDisk.volumeName = config.wholeDiskVolumeName;
    }
    // The whole disk goes first in the list, ahead of its partitions, which is the order in which
    // attach() lets disks appear.
    disks.push_back(wholeDisk);
    for (const ArbitratedDisk& partition : addPartitions(plugged, whole))
        disks.push_back(partition);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The full record replaces the reservation before the disks are announced, so a session's
        // callback that looks the drive up finds its entries.
        drives_[whole] = plugged;
    }
    arbitration_.attach(disks);
    return plugged.usbDevice;
}

// Takes the configuration by value because each try rewrites its disk name. Starting at 4, it
// tries disk4 to disk67 and returns the first name accepted, or an empty string when plug()
// refuses them all.
std::string DriveBay::plugAtFreeUnit(SimulatedDriveConfig config, unsigned firstUnit)
{
    constexpr unsigned kUnitsTried = 64;
    for (unsigned unit = firstUnit; unit < firstUnit + kUnitsTried; ++unit) {
        config.bsdName = "disk" + std::to_string(unit);
        // plug() refuses a taken name itself; a name taken meanwhile is simply passed over.
        if (plug(config) != 0)
            return config.bsdName;
    }
    return {};
}

// Adds a media entry under the scheme for each configured partition and returns the matching disks
// for the arbitration. The scheme and configuration must already be set. It must not lock mutex_,
// since erase() calls it with the lock held; plug() passes a record that is still local.
std::vector<ArbitratedDisk> DriveBay::addPartitions(Plugged& plugged, const std::string& whole)
{
    std::vector<ArbitratedDisk> disks;
    const SimulatedDriveConfig& config = plugged.config;
    for (size_t i = 0; i < config.partitions.size(); ++i) {
        const SimulatedPartition& partition = config.partitions[i];
        // Partition numbers start at 1, so index 0 of disk4 becomes "disk4s1". listing() derives
        // its identifiers in the same way, and the two must agree.
        const std::string name = whole + "s" + std::to_string(i + 1);
        plugged.partitionEntries.push_back(
            registry_.add(plugged.scheme, {"IOMedia",
                                           {},
                                           partition.volumeName,
                                           mediaProperties(config, name, false, partition.size, partition.fsType)}));
        ArbitratedDisk disk;
        disk.bsdName = name;
        disk.wholeName = whole;
        disk.internal = config.internal;
        disk.mountable = partition.mountable;
        disk.volumeKind = partition.fsType;
        disk.volumeName = partition.volumeName;
        disk.size = partition.size;
        disk.blockSize = partition.blockSize;
        disks.push_back(disk);
    }
    return disks;
}

// Takes the whole disk's name: "disk4s1" matches no key and returns false. The new layout replaces
// the partitions in the registry, the stored configuration and the arbitration.
bool DriveBay::erase(const std::string& bsdName, const std::string& volumeName, const std::string& fsType)
{
    const std::string whole = diskNameOf(bsdName);
    std::vector<ArbitratedDisk> disks;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = drives_.find(whole);
        if (it == drives_.end())
            return false;
        Plugged& plugged = it->second;
        if (plugged.scheme == 0) // a whole-disk volume gets a partition table now
            plugged.scheme =
                registry_.add(plugged.wholeMedia, {"IOGUIDPartitionScheme", {"IOPartitionScheme"}, "", {}});
        // The old entries go before addPartitions() runs, because the new partitions reuse names
        // such as "disk4s1".
        for (RegistryEntryId entry : plugged.partitionEntries)
            registry_.remove(entry);
        plugged.partitionEntries.clear();
        // The system's layout of a freshly erased disk: a small EFI partition, then the volume.
        const uint64_t efiSize = std::min<uint64_t>(209715200, plugged.size / 2);
        SimulatedPartition efi;
        efi.volumeName = "EFI";
        efi.fsType = "msdos";
        efi.size = efiSize;
        efi.mountable = false;
        SimulatedPartition volume;
        volume.volumeName = volumeName;
        volume.fsType = fsType;
        // The EFI size is at most half the disk, so this can't wrap below zero. A disk of
        // 1000000000 bytes gets 209715200 for EFI and 790284800 for the volume; one of 100000000
        // is split into two halves of 50000000.
        volume.size = plugged.size - efiSize;
        // Storing the layout in the configuration feeds addPartitions() on the next line and makes
        // later listings show the new partitions.
        plugged.config.partitions = {efi, volume};
        disks = addPartitions(plugged, whole);
    }
    arbitration_.replacePartitions(whole, disks);
    return true;
}

// Formats the drive as the disk utility's table, from the stored record alone; an unknown disk
// gives an empty string.
std::string DriveBay::listing(const std::string& bsdName) const
{
    const std::string whole = diskNameOf(bsdName);
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = drives_.find(whole);
    if (it == drives_.end())
        return {};
    const Plugged& plugged = it->second;
    char line[160];
    std::string text =
        "/dev/" + whole + (plugged.config.internal ? " (internal, physical):\n" : " (external, physical):\n");
    std::snprintf(line, sizeof line, "   #: %26s %-23s %-10s %s\n", "TYPE", "NAME", "SIZE", "IDENTIFIER");
    text += line;
    // The asterisk takes one place of the ten-wide size column, hence the width of 9 after it.
    std::snprintf(line, sizeof line, "   0: %26s %-23s *%-9s %s\n", "GUID_partition_scheme", "",
                  sizeText(plugged.size).c_str(), whole.c_str());
    text += line;
    const auto& partitions = plugged.config.partitions;
    for (size_t i = 0; i < partitions.size(); ++i) {
        const SimulatedPartition& partition = partitions[i];
        const std::string name = whole + "s" + std::to_string(i + 1);
        // The precision cuts long volume names to 23 bytes, so the size and identifier columns
        // stay aligned.
        std::snprintf(line, sizeof line, "   %zu: %26s %-23.23s %-10s %s\n", i + 1,
                      partitionType(partition.fsType, partition.volumeName).c_str(), partition.volumeName.c_str(),
                      sizeText(partition.size).c_str(), name.c_str());
        text += line;
    }
    return text;
}

bool DriveBay::unplug(const std::string& bsdName)
{
    const std::string whole = diskNameOf(bsdName);
    Plugged plugged;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = drives_.find(whole);
        if (it == drives_.end())
            return false;
        // The record is copied out and erased under one lock, so of two concurrent calls for the
        // same disk only one goes on to detach it.
        plugged = it->second;
        drives_.erase(it);
    }
    // The volumes are unmounted and the disks withdrawn while the registry entries still exist;
    // the USB device is removed only after that.
    arbitration_.detach(whole);
    registry_.remove(plugged.usbDevice);
    return true;
}

RegistryEntryId DriveBay::blockStorageDevice(const std::string& bsdName) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = drives_.find(diskNameOf(bsdName));
    return it == drives_.end() ? 0 : it->second.blockDevice;
}

RegistryEntryId DriveBay::wholeMedia(const std::string& bsdName) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = drives_.find(diskNameOf(bsdName));
    return it == drives_.end() ? 0 : it->second.wholeMedia;
}

// Only forgets the records: no disk is detached here, so this call by itself tells the sessions
// nothing.
void DriveBay::reset()
{
    std::lock_guard<std::mutex> lock(mutex_);
    drives_.clear(); // the registry and the arbitration are reset by the world
}

} // namespace platform::sim

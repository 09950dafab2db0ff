#include "DriveBay.h"

#include "DiskArbitrationModel.h"
#include "RegistryModel.h"

namespace platform::sim {

namespace {

PropertyValue number64(uint64_t value)
{
    return PropertyValue::number(static_cast<int64_t>(value), 64);
}

} // namespace

DriveBay::DriveBay(RegistryModel& registry, DiskArbitrationModel& arbitration)
    : registry_(registry), arbitration_(arbitration)
{
}

RegistryEntryId DriveBay::plug(const SimulatedDriveConfig& config)
{
    const std::string whole = diskNameOf(config.bsdName);
    if (whole.empty() || whole.find('s', 4) != std::string::npos || whole.size() > 12)
        return 0;
    const int64_t unit = std::stoll(whole.substr(4));
    uint64_t size = config.size;
    if (size == 0) {
        for (const SimulatedPartition& partition : config.partitions)
            size += partition.size;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (drives_.count(whole))
            return 0;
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

    const auto media = [&](const std::string& bsdName, bool isWhole, uint64_t bytes, const std::string& content) {
        PropertyDictionary properties;
        properties["BSD Name"] = bsdName;
        properties["BSD Unit"] = PropertyValue::number(unit, 32);
        properties["Whole"] = PropertyValue::boolean(isWhole);
        properties["Leaf"] = PropertyValue::boolean(!isWhole);
        properties["Size"] = number64(bytes);
        properties["Preferred Block Size"] = number64(config.preferredBlockSize);
        properties["Removable"] = config.removable;
        properties["Content"] = content;
        return properties;
    };
    plugged.wholeMedia = registry_.add(
        driver, {"IOMedia", {}, config.productName + " Media", media(whole, true, size, "GUID_partition_scheme")});
    const RegistryEntryId scheme =
        registry_.add(plugged.wholeMedia, {"IOGUIDPartitionScheme", {"IOPartitionScheme"}, "", {}});

    std::vector<ArbitratedDisk> disks;
    ArbitratedDisk wholeDisk;
    wholeDisk.bsdName = whole;
    wholeDisk.wholeName = whole;
    wholeDisk.whole = true;
    wholeDisk.internal = config.internal;
    wholeDisk.size = size;
    wholeDisk.blockSize = config.preferredBlockSize;
    disks.push_back(wholeDisk);
    for (size_t i = 0; i < config.partitions.size(); ++i) {
        const SimulatedPartition& partition = config.partitions[i];
        const std::string name = whole + "s" + std::to_string(i + 1);
        registry_.add(scheme,
                      {"IOMedia", {}, partition.volumeName, media(name, false, partition.size, partition.fsType)});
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
    {
        std::lock_guard<std::mutex> lock(mutex_);
        drives_[whole] = plugged;
    }
    arbitration_.attach(disks);
    return plugged.usbDevice;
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
        plugged = it->second;
        drives_.erase(it);
    }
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

void DriveBay::reset()
{
    std::lock_guard<std::mutex> lock(mutex_);
    drives_.clear(); // the registry and the arbitration are reset by the world
}

} // namespace platform::sim

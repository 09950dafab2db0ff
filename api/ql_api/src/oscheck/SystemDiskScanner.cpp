/*
 * Builds the list of system disks that the serial checks compare against. scan() finds the whole
 * disk under "/" in the mount table, then keeps the block storage devices whose BSD name equals
 * it, while scanAll() keeps them all. Both append to the list, so a second scan without
 * clearList() repeats entries.
 */
#include "SystemDiskScanner.h"

#include "platform/DiskArbitration.h"
#include "platform/MountTable.h"

template <class Visit>
void MacSystemDiskScanner::forEachDevice(Visit visit)
{
    platform::Matching matching;
    matching.serviceClass = "IOBlockStorageDevice";
    matching.propertyMatch["SMART Capable"] = platform::PropertyValue::boolean(true);
    platform::ServiceIterator devices;
    if (platform::Registry::getMatchingServices(matching, &devices) != platform::ret::kSuccess)
        return;
    for (platform::RegistryEntryId device = devices.next(); device; device = devices.next()) {
        // The device reference is released right after the visit, so a visitor must not keep it
        // without retaining it.
        visit(device, BSDNameForBlockStorageDevice(device));
        platform::Registry::release(device);
    }
}

void MacSystemDiskScanner::scan()
{
    // The root file system's whole disk, whatever local file system it is (not only HFS or UFS:
    // current roots are neither, and the protection would silently be off).
    std::string wholeDisk;
    for (const platform::MountEntry& mount : platform::MountTable::entries()) {
        if (!mount.local || mount.mountPoint != "/")
            continue;
        // The mounted device is usually a slice, and it is the whole disk's name that the devices
        // are compared by: for disk0s2 that is disk0.
        if (auto name = platform::DiskArbitration::wholeDiskName(mount.device))
            wholeDisk = name->substr(0, 128);
        break;
    }
    // Without a root disk name there is nothing to compare, and the list is left as it was.
    if (wholeDisk.empty())
        return;
    forEachDevice([&](platform::RegistryEntryId device, const std::string& bsdName) {
        if (bsdName == wholeDisk)
            addSystemDisk(device, bsdName);
    });
}

void MacSystemDiskScanner::scanAll()
{
    forEachDevice([&](platform::RegistryEntryId device, const std::string& bsdName) { addSystemDisk(device, bsdName); });
}

void MacSystemDiskScanner::addSystemDisk(platform::RegistryEntryId entry, const std::string& bsdName)
{
    // SystemDisk copies the texts it needs while it is constructed, so the entry may be released
    // afterwards.
    m_list.push_back(std::make_unique<SystemDisk>(entry, bsdName));
}

SystemDiskScanner* getSystemDiskScannerInstance() { return new MacSystemDiskScanner(); }

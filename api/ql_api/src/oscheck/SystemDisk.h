#pragma once
// A block storage device of the host that holds the running system, with its serial as the
// device reports it; and the reader of that serial from the registry.

#include "platform/Registry.h"

#include <string>

class SystemDisk {
public:
    SystemDisk(platform::RegistryEntryId entry, const std::string& bsdName);
    const std::string& getBSDName() const { return m_bsdName; }
    /** The serial number (at most 32 characters); empty when it cannot be read. */
    const std::string& getSerialNumber() const { return m_serial; }
    /** The serial as the device stores it (at most 80 characters). */
    const std::string& getOriginalNumber() const { return m_original; }

private:
    std::string m_bsdName;
    std::string m_serial;
    std::string m_original;
};

/** Finds "Serial Number" in "Device Characteristics" of the entry or one of its parents. */
class MacSystemDiskCreator {
public:
    explicit MacSystemDiskCreator(platform::RegistryEntryId entry) : m_entry(entry) {}
    void QuerySerialNumber();
    bool getRet() const { return m_found; }
    const std::string& getSerialNumber() const { return m_serial; }

private:
    platform::RegistryEntryId m_entry;
    bool m_found = false;
    std::string m_serial;
};

/** The BSD name of a block storage device's whole-disk media, or "disk[??]". */
std::string BSDNameForBlockStorageDevice(platform::RegistryEntryId device);

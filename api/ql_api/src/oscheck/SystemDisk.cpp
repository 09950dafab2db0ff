/*
 * Reads the serial and the BSD name of a host block storage device from the I/O registry. The
 * serial is looked for upwards, from the entry through its parents, and the BSD name downwards,
 * through the driver to its media. Registry entries are counted references, so each one obtained
 * on the way is released before the functions return.
 */
#include "SystemDisk.h"

namespace {

// The first child of an entry, as a counted reference (0 when none).
platform::RegistryEntryId firstChild(platform::RegistryEntryId entry)
{
    platform::ServiceIterator children;
    if (platform::Registry::getChildIterator(entry, &children) != platform::ret::kSuccess)
        return platform::kNoRegistryEntry;
    // Only the first child is handed to the caller, who must release it; the others are released
    // here because next() gives a reference for each.
    const platform::RegistryEntryId child = children.next();
    for (platform::RegistryEntryId other = children.next(); other; other = children.next())
        platform::Registry::release(other);
    return child;
}

}  // namespace

SystemDisk::SystemDisk(platform::RegistryEntryId entry, const std::string& bsdName) : m_bsdName(bsdName.substr(0, 24))
{
    // The creator is needed only during construction. If it finds no serial, both serial texts
    // stay empty.
    MacSystemDiskCreator creator(entry);
    creator.QuerySerialNumber();
    if (creator.getRet()) {
        m_original = creator.getSerialNumber().substr(0, 80);
        m_serial = creator.getSerialNumber().substr(0, 32);
    }
}

void MacSystemDiskCreator::QuerySerialNumber()
{
    platform::RegistryEntryId entry = m_entry;
    // The loop releases each entry it leaves, including the first, so this extra reference keeps
    // the caller's own one intact.
    platform::Registry::retain(entry);
    while (entry != platform::kNoRegistryEntry) {
        platform::PropertyValue characteristics;
        if (platform::Registry::copyProperty(entry, "Device Characteristics", &characteristics) ==
                platform::ret::kSuccess &&
            characteristics.toDictionary()) {
            const auto it = characteristics.toDictionary()->find("Serial Number");
            // A missing or non-text serial does not end the search; it goes on with the parent.
            if (it != characteristics.toDictionary()->end() && it->second.toString()) {
                m_serial = it->second.toString()->substr(0, 32);
                m_found = true;
                platform::Registry::release(entry);
                return;
            }
        }
        platform::RegistryEntryId parent = platform::kNoRegistryEntry;
        // The parent must be fetched before the entry is released, as the entry is still needed
        // for the lookup.
        const bool hasParent = platform::Registry::getParent(entry, &parent) == platform::ret::kSuccess;
        platform::Registry::release(entry);
        entry = hasParent ? parent : platform::kNoRegistryEntry;
    }
}

std::string BSDNameForBlockStorageDevice(platform::RegistryEntryId device)
{
    // This placeholder is what the caller gets when a step of the chain is missing or of another
    // class.
    std::string name = "disk[??]";
    const platform::RegistryEntryId driver = firstChild(device);
    if (!driver)
        return name;
    if (platform::Registry::conformsTo(driver, "IOBlockStorageDriver")) {
        const platform::RegistryEntryId media = firstChild(driver);
        if (media) {
            platform::PropertyValue bsd;
            if (platform::Registry::conformsTo(media, "IOMedia") &&
                platform::Registry::copyProperty(media, "BSD Name", &bsd) == platform::ret::kSuccess && bsd.toString())
                name = *bsd.toString();
            platform::Registry::release(media);
        }
    }
    platform::Registry::release(driver);
    return name;
}

/*
 * Describes one drive by combining its registry entry with the system mount table, and can also
 * connect to a driver service for it or force its volumes off. Identity, interface and size come
 * from the registry; mounted volumes and mount points come from mount entries whose device path
 * belongs to the drive. The BSD name links the two sources: devicePath() builds the path from it
 * and belongsToDrive() tests mount entries against that path. The object holds its registry entry
 * and the connection opened by setupServiceForDriver, which is closed when replaced or on
 * destruction.
 */
#include "devices/core/MacDriveEntryPoint.h"

#include "devices/core/WideText.h"
#include "devices/core/IOKitUtilities.h"
#include "devices/core/Logging.h"
#include "platform/MountTable.h"
#include "platform/Registry.h"
#include "platform/Tools.h"

#include <cstdio>
#include <map>

namespace Kelvor {

namespace ret = platform::ret;

namespace {

// Entry 0 and a failed lookup both give nullopt, so callers have a single case to handle.
std::optional<platform::PropertyValue> searchUp(platform::RegistryEntryId entry, const std::string& key)
{
    platform::PropertyValue value;
    if (entry == 0 || platform::Registry::searchProperty(entry, key, true, true, &value) != ret::kSuccess)
        return std::nullopt;
    return value;
}

// Mount paths come from the file system as UTF-8; bytes that are not UTF-8 are kept one by one
// rather than lost.
std::wstring widePath(const std::string& path)
{
    // An empty result from a path that is not empty is the sign that the conversion failed.
    std::wstring wide = wideFromUtf8(path);
    return wide.empty() && !path.empty() ? widenBytes(path) : wide;
}

const std::map<std::string, uint32_t>& interfaceCodes()
{
    // Texts must match exactly, including case. An interface without a row here comes out as
    // UnknownInterface, which makes validateEntryPoint() reject the drive and discovery drop it.
    static const std::map<std::string, uint32_t> codes{
        {"SCSI Parallel Interface", AbstractDriveEntryPoint::SCSIParallel},
        {"ATAPI", AbstractDriveEntryPoint::ATAPI},
        {"ATA", AbstractDriveEntryPoint::ATA},
        {"FireWire", AbstractDriveEntryPoint::FireWire},
        {"Fibre Channel Interface", AbstractDriveEntryPoint::FibreChannel},
        {"USB", AbstractDriveEntryPoint::USB},
        {"SAS", AbstractDriveEntryPoint::SAS},
        {"SATA", AbstractDriveEntryPoint::SATA},
        {"Virtual Interface", AbstractDriveEntryPoint::VirtualInterface},
        {"Secure Digital", AbstractDriveEntryPoint::SecureDigital},
    };
    return codes;
}

void closeConnection(platform::ConnectionHandle connection)
{
    // Handle 0 stands for no connection and is skipped. A failed close is printed and not passed
    // on to the caller.
    if (connection != 0 && platform::KernelConnection::close(connection) != ret::kSuccess)
        std::printf("*** Error - IOServiceClose(handle=%d).\n", static_cast<int>(connection));
}

std::string bsdNameBelow(platform::RegistryEntryId service)
{
    // A failed lookup and a name that is not text both give an empty string, which callers take as
    // no disk.
    platform::PropertyValue name;
    if (platform::Registry::searchProperty(service, "BSD Name", true, false, &name) != ret::kSuccess ||
        !name.toString())
        return {};
    return *name.toString();
}

// The class a service was matched as; empty when it has no "IOClass" text.
std::string ioClassOf(platform::RegistryEntryId service)
{
    platform::PropertyValue value;
    if (platform::Registry::copyProperty(service, "IOClass", &value) == ret::kSuccess && value.toString())
        return *value.toString();
    return {};
}

// Driver services that may serve a drive, one per BSD name (the first found kept); each holds
// one reference.
class Candidates {
public:
    // Releases the services that offer() kept. An id from find() carries no reference of its own,
    // so it must not be used after this object is gone.
    ~Candidates()
    {
        for (const auto& [service, name] : list_)
            releaseIOObject(service);
    }
    // Takes over the caller's reference whatever the outcome: the service is either kept or
    // released here, and the caller must not release it again. Offering services named "disk2",
    // "disk2" and "disk3" keeps the first and the third.
    void offer(platform::RegistryEntryId service)
    {
        const std::string name = bsdNameBelow(service);
        for (const auto& [kept, keptName] : list_) {
            if (keptName == name) {
                releaseIOObject(service);
                return;
            }
        }
        if (name.empty()) {
            releaseIOObject(service);
            return;
        }
        list_.emplace_back(service, name);
    }
    // Gives 0 when no kept service has that name.
    platform::RegistryEntryId find(const std::string& name) const
    {
        for (const auto& [service, keptName] : list_) {
            if (keptName == name)
                return service;
        }
        return 0;
    }

private:
    std::vector<std::pair<platform::RegistryEntryId, std::string>> list_;
};

} // namespace

MacDriveEntryPoint::MacDriveEntryPoint(IOObject&& entry) : m_entry(std::move(entry)) {}

MacDriveEntryPoint::~MacDriveEntryPoint()
{
    closeConnection(m_connection);
}

bool MacDriveEntryPoint::belongsToDrive(const std::string& device, const std::string& drivePath)
{
    // An empty path is refused because it would be a prefix of every device.
    if (drivePath.empty() || device.compare(0, drivePath.size(), drivePath) != 0)
        return false;
    // The disk itself or one of its slices ("/dev/disk1s2", "/dev/disk1s2s1"), never
    // "/dev/disk10".
    return device.size() == drivePath.size() || device[drivePath.size()] == 's';
}

// Returns an empty string when the entry or its name is missing or the name is empty, so a bare
// "/dev/" does not come back.
std::string MacDriveEntryPoint::devicePath() const
{
    platform::PropertyValue name;
    if (!m_entry ||
        platform::Registry::searchProperty(m_entry.get(), "BSD Name", true, false, &name) != ret::kSuccess ||
        !name.toString() || name.toString()->empty())
        return {};
    return "/dev/" + *name.toString();
}

bool MacDriveEntryPoint::validateEntryPoint() const
{
    return m_entry && getPhysicalInterface() != UnknownInterface;
}

uint32_t MacDriveEntryPoint::getPhysicalInterface() const
{
    // The interconnect is a text inside the protocol dictionary. A missing dictionary, a missing
    // text or a text without a row in interfaceCodes() all end in UnknownInterface.
    const auto protocol = searchUp(m_entry.get(), "Protocol Characteristics");
    if (!protocol || !protocol->toDictionary())
        return UnknownInterface;
    const auto& dictionary = *protocol->toDictionary();
    auto it = dictionary.find("Physical Interconnect");
    if (it == dictionary.end() || !it->second.toString())
        return UnknownInterface;
    auto code = interfaceCodes().find(*it->second.toString());
    return code == interfaceCodes().end() ? UnknownInterface : code->second;
}

std::wstring MacDriveEntryPoint::getBSDName() const
{
    return IOKitUtilities::getBSDName(m_entry);
}
std::wstring MacDriveEntryPoint::getSerialNumber() const
{
    return IOKitUtilities::getSerialNumber(m_entry);
}
uint16_t MacDriveEntryPoint::getVendorID() const
{
    return IOKitUtilities::getVendorID(m_entry);
}
uint16_t MacDriveEntryPoint::getProductID() const
{
    return IOKitUtilities::getProductID(m_entry);
}
std::wstring MacDriveEntryPoint::getVendorName() const
{
    return IOKitUtilities::getVendorName(m_entry);
}
std::wstring MacDriveEntryPoint::getProductName() const
{
    return IOKitUtilities::getProductName(m_entry);
}

bool MacDriveEntryPoint::getRemovableMedia() const
{
    // Media publish "Removable" as a boolean: read it as one. A number counts when not 0; a
    // missing property leaves the drive removable.
    const auto value = IOKitUtilities::GetServiceTypeRefProperty(m_entry.get(), "Removable");
    if (!value)
        return true;
    // This tests whether the value is a boolean, not whether it is true, so a stored false is
    // returned from here as false.
    if (const auto flag = value->toBool())
        return *flag;
    if (const auto number = value->toNumber())
        return static_cast<int8_t>(*number) != 0;
    // A value that is neither boolean nor number is treated like a missing one.
    return true;
}

uint64_t MacDriveEntryPoint::getCapacity() const
{
    return IOKitUtilities::GetServiceUInt64Property(m_entry.get(), "Size");
}

std::wstring MacDriveEntryPoint::getFirmwareRevision() const
{
    // A missing revision, or one that is not text, gives an empty string.
    const auto revision = searchUp(m_entry.get(), "Product Revision Level");
    if (!revision || !revision->toString())
        return {};
    return wideFromUtf8(*revision->toString());
}

bool MacDriveEntryPoint::isMediaAccessible() const
{
    // Media count as accessible as soon as the drive has a BSD name; nothing is read from the
    // disk.
    return !getBSDName().empty();
}

std::vector<std::wstring> MacDriveEntryPoint::getMountedVolumes() const
{
    // Collects device paths such as "/dev/disk2s1", one per matching mount entry. The folders they
    // are mounted on come from getVolumeMountedPoints().
    std::vector<std::wstring> volumes;
    const std::string drive = devicePath();
    if (drive.empty())
        return volumes;
    for (const platform::MountEntry& mount : platform::MountTable::entries()) {
        if (belongsToDrive(mount.device, drive))
            volumes.push_back(widePath(mount.device));
    }
    return volumes;
}

std::vector<std::wstring> MacDriveEntryPoint::getVolumeMountedPoints() const
{
    // Applies the same test as getMountedVolumes() but returns where each volume is mounted.
    std::vector<std::wstring> points;
    const std::string drive = devicePath();
    if (drive.empty())
        return points;
    for (const platform::MountEntry& mount : platform::MountTable::entries()) {
        if (belongsToDrive(mount.device, drive))
            points.push_back(widePath(mount.mountPoint));
    }
    return points;
}

bool MacDriveEntryPoint::getMounted() const
{
    return !getMountedVolumes().empty();
}

uint64_t MacDriveEntryPoint::getSectorSize() const
{
    // The first mount entry that belongs to the drive decides. The registry property answers when
    // nothing of the drive is mounted or it has no device path.
    const std::string drive = devicePath();
    if (!drive.empty()) {
        for (const platform::MountEntry& mount : platform::MountTable::entries()) {
            if (belongsToDrive(mount.device, drive))
                return mount.blockSize;
        }
    }
    return IOKitUtilities::GetServiceUInt64Property(m_entry.get(), "Preferred Block Size");
}

uint64_t MacDriveEntryPoint::getSectorCount() const
{
    const std::string drive = devicePath();
    if (!drive.empty()) {
        for (const platform::MountEntry& mount : platform::MountTable::entries()) {
            if (belongsToDrive(mount.device, drive))
                return mount.blocks;
        }
    }
    // Reached when no mount entry gave a block count. The division drops the remainder: a capacity
    // of 1,000,000 with size 512 gives 1953. The test for 0 prevents a division by zero when the
    // size is unknown.
    const uint64_t size = getSectorSize();
    return size == 0 ? 0 : getCapacity() / size;
}

std::vector<std::wstring> MacDriveEntryPoint::getPartitionBSDNames() const
{
    std::vector<std::wstring> names;
    // The unit number is what ties partitions to their disk. Without it the search below would
    // match partitions of other disks, so a drive lacking it gets an empty list.
    const auto unit = IOKitUtilities::GetServiceTypeRefProperty(m_entry.get(), "BSD Unit");
    if (!unit)
        return names;
    platform::Matching partitions = platform::Matching::byClass("IOMedia");
    // Leaves out the entry for the whole disk, which has the same unit number.
    partitions.propertyMatch["Whole"] = platform::PropertyValue::boolean(false);
    partitions.propertyMatch["BSD Unit"] = *unit;
    platform::ServiceIterator iterator;
    if (platform::Registry::getMatchingServices(partitions, &iterator) != ret::kSuccess)
        return names;
    while (platform::RegistryEntryId service = iterator.next()) {
        // Takes over the service and releases it at the end of each pass.
        IOObject partition(service);
        names.push_back(IOKitUtilities::getBSDName(partition));
    }
    return names;
}

uint32_t MacDriveEntryPoint::getPartitionCount() const
{
    // Repeats the registry search on each call; 0 can also mean that the search failed.
    return static_cast<uint32_t>(getPartitionBSDNames().size());
}

// Opens a connection to the service of the given class that has the same BSD name as this drive.
// Services matched by class are offered first, then children of SCSI nubs; for equal names the
// earlier offer wins. False leaves an existing connection untouched.
bool MacDriveEntryPoint::setupServiceForDriver(const std::string& driverClass)
{
    // The name is the only key for choosing a service, so without one there is nothing to look
    // for.
    const std::string driveName = m_entry ? bsdNameBelow(m_entry.get()) : std::string();
    if (driveName.empty())
        return false;
    Candidates candidates;
    platform::ServiceIterator iterator;
    const platform::ReturnCode matched =
        platform::Registry::getMatchingServices(platform::Matching::byClass(driverClass), &iterator);
    Logging::error() << "Error is " << matched;
    while (platform::RegistryEntryId service = iterator.next())
        candidates.offer(service);
    for (const char* provider :
         {"IOSCSIPeripheralDeviceNub", "IOSCSILogicalUnitNub", "IOSCSIHierarchicalLogicalUnit"}) {
        platform::ServiceIterator nubs;
        if (platform::Registry::getMatchingServices(platform::Matching::byClass(provider), &nubs) != ret::kSuccess)
            continue;
        while (platform::RegistryEntryId nub = nubs.next()) {
            // Releases the nub on every path, including the continues below.
            IOObject owned(nub);
            platform::ServiceIterator children;
            if (platform::Registry::getChildIterator(nub, &children) != ret::kSuccess)
                continue;
            // Only the first child of each nub is considered.
            const platform::RegistryEntryId child = children.next();
            if (child == 0)
                continue;
            // Each branch disposes of the child's reference: offer() takes it over, otherwise it
            // is released here.
            if (ioClassOf(child) == driverClass)
                candidates.offer(child);
            else
                releaseIOObject(child);
        }
    }
    // The id is borrowed from candidates, which therefore has to live until the connection is
    // open.
    const platform::RegistryEntryId service = candidates.find(driveName);
    if (service == 0)
        return false;
    platform::ConnectionHandle connection = 0;
    // A success that yields handle 0 counts as a failure, since 0 means no connection in this
    // class.
    if (platform::KernelConnection::open(service, 0, &connection) != ret::kSuccess || connection == 0)
        return false;
    // The old connection is closed only once the new one is open, so a failed attempt keeps the
    // old one usable.
    closeConnection(m_connection);
    m_connection = connection;
    return true;
}

bool MacDriveEntryPoint::unMountDisk() const
{
    // The disk utility runs without a shell, and its own exit status is the answer: no output
    // file in the working folder stands for success.
    const std::string drive = devicePath();
    // Arguments are passed as separate strings, so the path needs no quoting. "force" unmounts
    // volumes even when files on them are open.
    const std::vector<std::string> arguments{"unmountDisk", "force", drive};
    platform::ToolResult result;
    // Both must hold: the tool could be run, and it exited with 0.
    if (platform::Tools::run(platform::Tools::kDiskUtility, arguments, &result) != ret::kSuccess ||
        result.exitStatus != 0) {
        Logging::error() << "*** Error - MacDriveEntryPoint::unmountDisk - diskutil unmountDisk force " << drive;
        return false;
    }
    return true;
}

} // namespace Kelvor

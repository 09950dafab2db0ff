#pragma once
// The drive entry point over a registry entry (the drive's block storage device or media) and
// the mount table. Every answer is read afresh, so it follows mounts and unmounts.

#include "devices/core/AbstractDriveEntryPoint.h"
#include "devices/core/IOObject.h"
#include "platform/KernelConnection.h"

#include <string>
#include <vector>

namespace Kelvor {

class MacDriveEntryPoint : public AbstractDriveEntryPoint {
public:
    /** Takes over the registry entry. */
    explicit MacDriveEntryPoint(IOObject&& entry);
    ~MacDriveEntryPoint() override;
    MacDriveEntryPoint(const MacDriveEntryPoint&) = delete;
    MacDriveEntryPoint& operator=(const MacDriveEntryPoint&) = delete;

    /** True when the entry is there and its interface is known. */
    bool validateEntryPoint() const override;
    bool getMounted() const override;
    std::wstring getSerialNumber() const override;
    uint16_t getVendorID() const override;
    uint16_t getProductID() const override;
    std::wstring getVendorName() const override;
    std::wstring getProductName() const override;
    std::wstring getBSDName() const override;
    bool getRemovableMedia() const override;
    uint32_t getPhysicalInterface() const override;
    std::vector<std::wstring> getMountedVolumes() const override;
    uint64_t getCapacity() const override;
    /** The first mounted file system's block count; without one, capacity / sector size. */
    uint64_t getSectorCount() const override;
    /** The first mounted file system's block size; without one, "Preferred Block Size". */
    uint64_t getSectorSize() const override;
    std::wstring getFirmwareRevision() const override;
    uint32_t getPartitionCount() const override;
    bool isMediaAccessible() const override;
    /** Runs the disk utility's "unmountDisk force <device>" without a shell; true only when it
     *  ran and ended with status 0. */
    bool unMountDisk() const override;

    /** The mount points of the drive's file systems, in the order of getMountedVolumes(). */
    std::vector<std::wstring> getVolumeMountedPoints() const;
    /** The device paths of the drive's partitions ("/dev/disk4s1"). */
    std::vector<std::wstring> getPartitionBSDNames() const;
    /** Opens a user-client connection to the driver service of class `driverClass` that serves
     *  this drive (same BSD name), found among the services of that class and the SCSI nubs
     *  whose first child's "IOClass" names it; replaces (and closes) the connection held before. */
    bool setupServiceForDriver(const std::string& driverClass);
    /** The registry entry, still owned by the entry point. */
    platform::RegistryEntryId getRegistryEntry() const { return m_entry.get(); }

    /** Whether a file system mounted from `device` belongs to the drive at `drivePath`: the
     *  path followed by nothing or by "s" ("/dev/disk1" owns "/dev/disk1s2", never
     *  "/dev/disk10s1"). */
    static bool belongsToDrive(const std::string& device, const std::string& drivePath);

private:
    std::string devicePath() const;

    IOObject m_entry;
    platform::ConnectionHandle m_connection = 0;
};

} // namespace Kelvor

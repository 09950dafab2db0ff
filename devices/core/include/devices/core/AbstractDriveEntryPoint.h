#pragma once
// One whole storage device attached to the machine, as drive discovery finds it: identity,
// interface, capacity, geometry, partitions and mounted file systems, and unmounting it.

#include "devices/core/IEntryPoint.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kelvor {

class AbstractDriveEntryPoint : public IEntryPoint {
public:
    /** Interface codes of getPhysicalInterface(); 0 is an unknown interface. */
    enum PhysicalInterface : uint32_t {
        UnknownInterface = 0,
        SCSIParallel = 1,
        ATAPI = 2,
        ATA = 3,
        FireWire = 4,
        FibreChannel = 6,
        USB = 7,
        SAS = 10,
        SATA = 11,
        VirtualInterface = 14,
        SecureDigital = 15,
    };

    virtual bool getMounted() const = 0;
    virtual std::wstring getSerialNumber() const = 0;
    virtual uint16_t getVendorID() const = 0;
    virtual uint16_t getProductID() const = 0;
    virtual std::wstring getVendorName() const = 0;
    virtual std::wstring getProductName() const = 0;
    /** "/dev/disk4"; empty when the drive has no BSD name. */
    virtual std::wstring getBSDName() const = 0;
    virtual bool getRemovableMedia() const = 0;
    virtual uint32_t getPhysicalInterface() const = 0;
    /** The mounted-from device paths of the drive's file systems ("/dev/disk4s2"). */
    virtual std::vector<std::wstring> getMountedVolumes() const = 0;
    virtual uint64_t getCapacity() const = 0;
    virtual uint64_t getSectorCount() const = 0;
    virtual uint64_t getSectorSize() const = 0;
    virtual std::wstring getFirmwareRevision() const = 0;
    virtual uint32_t getPartitionCount() const = 0;
    virtual bool isMediaAccessible() const = 0;
    /** Unmounts every volume of the drive; true only when that succeeded. */
    virtual bool unMountDisk() const = 0;

    /** The volume name chosen for the drive when it is formatted. */
    std::wstring getDriveLabel() const { return m_driveLabel; }
    void setDriveLabel(const std::wstring& label) { m_driveLabel = label; }

private:
    std::wstring m_driveLabel;
};

} // namespace Kelvor

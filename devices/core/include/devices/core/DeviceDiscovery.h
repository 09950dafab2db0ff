#pragma once
// Lists the drives the registry knows as drive entry points, filtered by USB vendor and product,
// sorted and free of duplicates by drive identity, and tells two such lists apart.

#include "devices/core/AbstractDriveEntryPoint.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Kelvor {

using DriveList = std::vector<std::shared_ptr<AbstractDriveEntryPoint>>;

class DeviceDiscovery {
public:
    /** Every valid drive whose vendor and product match (0 matches any), sorted by identity
     *  without duplicates. The access and share modes are not applied. */
    static DriveList getAllDrives(uint16_t vendorId, uint16_t productId, IEntryPoint::AccessMode accessMode,
                                  IEntryPoint::ShareMode shareMode);
    /** Appends the matching block storage devices (USB and Thunderbolt drives alike). */
    static void getUSBDrives(DriveList& drives, uint16_t vendorId, uint16_t productId,
                             IEntryPoint::AccessMode accessMode, IEntryPoint::ShareMode shareMode);
    /** Appends the matching FireWire devices. */
    static void getFireWireDrives(DriveList& drives, uint16_t vendorId, uint16_t productId,
                                  IEntryPoint::AccessMode accessMode, IEntryPoint::ShareMode shareMode);
    /** Appends nothing: Thunderbolt drives are block storage devices and come with getUSBDrives. */
    static void getTBtDrives(DriveList& drives, uint16_t vendorId, uint16_t productId,
                             IEntryPoint::AccessMode accessMode, IEntryPoint::ShareMode shareMode);
    /** Drops empty entries, sorts by identity and removes duplicates. A list holding an entry
     *  that is not a MacDriveEntryPoint is emptied (and the reason logged). */
    static void uniqueDrives(DriveList& drives);
    /** The drives of the longer list (de-duplicated) that the other lacks, in identity order;
     *  with equal lengths, those of `second` that `first` lacks. */
    static DriveList diffDrives(const DriveList& first, const DriveList& second);
};

} // namespace Kelvor

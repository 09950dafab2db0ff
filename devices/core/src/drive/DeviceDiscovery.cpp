/*
 * Finds drives by registry service class, filters them by vendor and product id, and returns them
 * as lists without duplicates. The per-bus functions append to one shared list, which uniqueDrives
 * then sorts by identity and thins out. diffDrives compares two lists in a single merge walk,
 * which works because both copies have first gone through uniqueDrives and so share one order.
 */
#include "devices/core/DeviceDiscovery.h"

#include "devices/core/IOObject.h"
#include "devices/core/Logging.h"
#include "devices/core/MacDriveEntryPoint.h"
#include "platform/Registry.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <tuple>

namespace Kelvor {

namespace {

// Drive identity, in the order that decides: BSD name, serial, product id, vendor id, product
// name, vendor name, interface.
using Identity = std::tuple<std::wstring, std::wstring, uint16_t, uint16_t, std::wstring, std::wstring, uint32_t>;

Identity identityOf(const MacDriveEntryPoint& drive)
{
    return Identity{drive.getBSDName(),     drive.getSerialNumber(), drive.getProductID(),        drive.getVendorID(),
                    drive.getProductName(), drive.getVendorName(),   drive.getPhysicalInterface()};
}

// Holding the identity beside the drive keeps the sort key fixed while sorting; asking the drive
// again in each comparison could give changing answers and break the ordering std::sort relies on.
struct Keyed {
    Identity identity;
    std::shared_ptr<AbstractDriveEntryPoint> drive;
};

// Reads each identity once; throws when an entry is not a drive entry point of ours.
std::vector<Keyed> keyed(const DriveList& drives, const char* step)
{
    std::vector<Keyed> out;
    out.reserve(drives.size());
    for (const auto& drive : drives) {
        // The cast of a null pointer is null too, so an empty entry also throws.
        const auto* mac = dynamic_cast<const MacDriveEntryPoint*>(drive.get());
        if (!mac)
            throw std::runtime_error(std::string("bad cast on MacDriveEntryPoint in ") + step);
        out.push_back({identityOf(*mac), drive});
    }
    return out;
}

// An id of 0 matches anything: vendorId 0x1234 with productId 0 keeps every product of that
// vendor. When matching fails, the list stays as it was.
void appendMatching(const char* serviceClass, DriveList& drives, uint16_t vendorId, uint16_t productId)
{
    platform::Matching matching = platform::Matching::byClass(serviceClass);
    matching.propertyMatch["Whole"] = platform::PropertyValue::boolean(true);
    platform::ServiceIterator iterator;
    if (platform::Registry::getMatchingServices(matching, &iterator) != platform::ret::kSuccess) {
        std::printf("*** Error - IOServiceGetMatchingServices failed for drives.\n");
        return;
    }
    while (platform::RegistryEntryId service = iterator.next()) {
        // The IOObject takes over the service, so a drive dropped by one of the tests below gives
        // it up when the pointer goes.
        auto drive = std::make_shared<MacDriveEntryPoint>(IOObject(service));
        if (!drive->validateEntryPoint())
            continue;
        if ((vendorId == 0 || vendorId == drive->getVendorID()) &&
            (productId == 0 || productId == drive->getProductID()))
            drives.push_back(std::move(drive));
    }
}

} // namespace

DriveList DeviceDiscovery::getAllDrives(uint16_t vendorId, uint16_t productId, IEntryPoint::AccessMode accessMode,
                                        IEntryPoint::ShareMode shareMode)
{
    DriveList drives;
    getUSBDrives(drives, vendorId, productId, accessMode, shareMode);
    getFireWireDrives(drives, vendorId, productId, accessMode, shareMode);
    getTBtDrives(drives, vendorId, productId, accessMode, shareMode);
    uniqueDrives(drives);
    return drives;
}

void DeviceDiscovery::getUSBDrives(DriveList& drives, uint16_t vendorId, uint16_t productId, IEntryPoint::AccessMode,
                                   IEntryPoint::ShareMode)
{
    appendMatching("IOBlockStorageDevice", drives, vendorId, productId);
}

void DeviceDiscovery::getFireWireDrives(DriveList& drives, uint16_t vendorId, uint16_t productId,
                                        IEntryPoint::AccessMode, IEntryPoint::ShareMode)
{
    appendMatching("IOFireWireDevice", drives, vendorId, productId);
}

void DeviceDiscovery::getTBtDrives(DriveList&, uint16_t, uint16_t, IEntryPoint::AccessMode, IEntryPoint::ShareMode) {}

// Works in place and does not keep the incoming order. Which of two equal drives survives is not
// fixed, because std::sort is not stable.
void DeviceDiscovery::uniqueDrives(DriveList& drives)
{
    // Nulls go first; a single one would make keyed() throw and cost the whole list.
    drives.erase(std::remove(drives.begin(), drives.end(), nullptr), drives.end());
    std::vector<Keyed> sorted;
    try {
        sorted = keyed(drives, "sort");
        std::sort(sorted.begin(), sorted.end(), [](const Keyed& a, const Keyed& b) { return a.identity < b.identity; });
    } catch (const std::exception& error) {
        Logging::error() << "uniqueDrives::sort: exception: " << error.what();
        // One foreign entry empties the list, so callers do not get a list that is unsorted or
        // still has duplicates.
        drives.clear();
        return;
    }
    // std::unique compares neighbours only, hence the sort before it.
    sorted.erase(std::unique(sorted.begin(), sorted.end(),
                             [](const Keyed& a, const Keyed& b) { return a.identity == b.identity; }),
                 sorted.end());
    drives.clear();
    for (Keyed& entry : sorted)
        drives.push_back(std::move(entry.drive));
}

// Gives the drives of the longer list that the shorter one lacks, whichever argument is longer; at
// equal length the second counts as the longer. {A, B} against {A, B, C} gives {C} in either
// order, while {A, D} against {A, B, C} gives {B, C} and leaves D out.
DriveList DeviceDiscovery::diffDrives(const DriveList& first, const DriveList& second)
{
    DriveList result;
    if (first.empty() && second.empty())
        return result;
    // Copies, because uniqueDrives changes its argument. Lengths are compared after duplicates are
    // gone.
    DriveList a = first, b = second;
    uniqueDrives(a);
    uniqueDrives(b);
    const DriveList& minuend = a.size() > b.size() ? a : b;
    const DriveList& subtrahend = a.size() > b.size() ? b : a;
    std::vector<Keyed> left, right;
    try {
        left = keyed(minuend, "diff");
        right = keyed(subtrahend, "diff");
    } catch (const std::exception&) {
        return result; // not reached: both lists hold drive entry points of ours once made unique
    }
    size_t i = 0, j = 0;
    // For left {A, C} and right {B, C}: A is before B and is kept, B is before C and is skipped, C
    // equals C and both advance, so the result is {A}. Once right is used up, the rest of left is
    // kept.
    while (i < left.size()) {
        if (j == right.size() || left[i].identity < right[j].identity) {
            result.push_back(left[i++].drive);
        } else if (right[j].identity < left[i].identity) {
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    return result;
}

} // namespace Kelvor

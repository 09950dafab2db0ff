#pragma once
// Which drives belong to an array being made: those of the enclosure (USB vendor and product)
// whose serial is a unit the controller reports for the new virtual disk. A formatting task
// erases only such drives; any other drive that comes meanwhile is not the task's business.

#include "devices/core/AbstractDriveEntryPoint.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kelvor {

struct ArrayDriveIdentity {
    /** USB vendor and product of the drives; 0 accepts any (a bridge that reports its own). */
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    /** The unit serials the controller reports; without one no drive belongs to the array. */
    std::vector<std::wstring> units;

    bool isKnown() const { return !units.empty(); }
    /** True when the drive is one of the array's. */
    bool owns(const AbstractDriveEntryPoint& drive) const;
    /** The enclosures' rule: the blank-trimmed texts agree over the shorter one's length, the
     *  drive's serial read forwards or backwards (some bridges report it byte-reversed). */
    static bool unitMatches(const std::wstring& unit, const std::wstring& driveSerial);
};

} // namespace Kelvor

#pragma once
// Which drives belong to an array being made: those of the enclosure (USB vendor and product),
// and, where the enclosure reports a unit serial for the new array, only those carrying it. A
// formatting task erases only such drives; any other drive that comes meanwhile is not the
// task's business. Without a unit serial the enclosure's vendor and product name every drive of
// its model, a second enclosure's too: the task then takes only blank drives and none at all when
// more of the model come than it waits for.

#include "devices/core/AbstractDriveEntryPoint.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Kelvor {

struct ArrayDriveIdentity {
    /** A unit serial shorter than this names no drive: too many drives of other makers could
     *  carry it. It is the short form the enclosures themselves publish for a unit. */
    static constexpr size_t kShortestUnit = 8;

    /** USB vendor and product of the enclosure's drives; without both no drive is the array's. */
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    /** The unit serials the enclosure reports for the array; without one long enough the
     *  enclosure's vendor and product decide alone. */
    std::vector<std::wstring> units;

    /** Whether some drive can be the array's: the enclosure's vendor and product are known. */
    bool isKnown() const;
    /** Whether a unit serial of at least kShortestUnit characters tells the array's own drives
     *  from other drives of the model. */
    bool hasUnitSerial() const;
    /** True when the drive is one of the array's. */
    bool owns(const AbstractDriveEntryPoint& drive) const;
    /** The drive's blank-trimmed serial is the whole unit serial, read forwards or backwards
     *  (some bridges report it byte-reversed); a unit shorter than kShortestUnit matches nothing. */
    static bool unitMatches(const std::wstring& unit, const std::wstring& driveSerial);
};

} // namespace Kelvor

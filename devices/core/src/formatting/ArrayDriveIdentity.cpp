/*
 * Decides whether a drive belongs to a given array: vendor and product ids must match first, then
 * the drive's serial is compared with the listed unit serials, if one is long enough to use.
 */
#include "devices/core/formatting/ArrayDriveIdentity.h"

#include "devices/core/WideText.h"

#include <algorithm>

namespace Kelvor {

bool ArrayDriveIdentity::unitMatches(const std::wstring& unit, const std::wstring& driveSerial)
{
    const std::wstring wanted = trimmedWide(unit);
    const std::wstring serial = trimmedWide(driveSerial);
    if (wanted.size() < kShortestUnit || serial.size() != wanted.size())
        return false;
    // The serial may also be the unit reversed: "ABC123", if long enough, matches "321CBA". The
    // size check above keeps the reversed walk inside the serial.
    return serial == wanted || std::equal(wanted.begin(), wanted.end(), serial.rbegin());
}

bool ArrayDriveIdentity::isKnown() const
{
    return vendorId != 0 && productId != 0;
}

bool ArrayDriveIdentity::hasUnitSerial() const
{
    return std::any_of(units.begin(), units.end(),
                       [](const std::wstring& unit) { return trimmedWide(unit).size() >= kShortestUnit; });
}

bool ArrayDriveIdentity::owns(const AbstractDriveEntryPoint& drive) const
{
    if (!isKnown() || drive.getVendorID() != vendorId || drive.getProductID() != productId)
        return false;
    // Without a usable unit, any drive of the model is accepted.
    if (!hasUnitSerial())
        return true;
    const std::wstring serial = drive.getSerialNumber();
    return std::any_of(units.begin(), units.end(), [&](const std::wstring& unit) { return unitMatches(unit, serial); });
}

} // namespace Kelvor

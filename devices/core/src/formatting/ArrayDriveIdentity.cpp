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
    return serial == wanted || std::equal(wanted.begin(), wanted.end(), serial.rbegin());
}

bool ArrayDriveIdentity::isKnown() const
{
    return unknownBecause()[0] == '\0';
}

const char* ArrayDriveIdentity::unknownBecause() const
{
    if (vendorId == 0 || productId == 0)
        return "the enclosure's USB vendor and product are not known";
    const bool named = std::any_of(units.begin(), units.end(),
                                   [](const std::wstring& unit) { return trimmedWide(unit).size() >= kShortestUnit; });
    if (!named)
        return "the enclosure reports no unit serial for the array";
    return "";
}

bool ArrayDriveIdentity::owns(const AbstractDriveEntryPoint& drive) const
{
    if (vendorId == 0 || productId == 0 || drive.getVendorID() != vendorId || drive.getProductID() != productId)
        return false;
    const std::wstring serial = drive.getSerialNumber();
    return std::any_of(units.begin(), units.end(), [&](const std::wstring& unit) { return unitMatches(unit, serial); });
}

} // namespace Kelvor

#include "devices/core/formatting/ArrayDriveIdentity.h"

#include "devices/core/WideText.h"

#include <algorithm>

namespace Kelvor {

bool ArrayDriveIdentity::unitMatches(const std::wstring& unit, const std::wstring& driveSerial)
{
    const std::wstring wanted = trimmedWide(unit);
    const std::wstring serial = trimmedWide(driveSerial);
    if (wanted.empty() || serial.empty())
        return false;
    const size_t length = std::min(wanted.size(), serial.size());
    const std::wstring backwards(serial.rbegin(), serial.rend());
    return wanted.compare(0, length, serial, 0, length) == 0 || wanted.compare(0, length, backwards, 0, length) == 0;
}

bool ArrayDriveIdentity::owns(const AbstractDriveEntryPoint& drive) const
{
    if (vendorId != 0 && drive.getVendorID() != vendorId)
        return false;
    if (productId != 0 && drive.getProductID() != productId)
        return false;
    const std::wstring serial = drive.getSerialNumber();
    return std::any_of(units.begin(), units.end(), [&](const std::wstring& unit) { return unitMatches(unit, serial); });
}

} // namespace Kelvor

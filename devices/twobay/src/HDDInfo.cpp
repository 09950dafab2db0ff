/*
 * Derives a disk's capacity from sector count and size, and tells whether it lies in the usable
 * range.
 */
#include "devices/twobay/HDDInfo.h"

#include <cmath>
#include <string>

namespace Kelvor {

namespace {

constexpr double kLnOf1024 = 6.931471805599453;
constexpr uint64_t kSmallestUsableKiB = 1000001;
constexpr uint64_t kLargestUsableKiB = 99999999999ull;

// Keeps the `digits` most significant decimal digits of `value` and zeroes the rest.
uint64_t keepSignificantDigits(uint64_t value, int digits)
{
    const std::string text = std::to_string(value);
    if (digits < 0 || text.size() <= static_cast<size_t>(digits))
        return value;
    // One factor of ten for each digit dropped: 98765 with two digits gives scale 1000 and 98000.
    uint64_t scale = 1;
    for (size_t i = static_cast<size_t>(digits); i < text.size(); ++i)
        scale *= 10;
    return value / scale * scale;
}

} // namespace

uint64_t HDDInfo::capacityInKBytes(bool rounded) const
{
    if (totalLBACount == 0)
        return 0;
    const uint64_t bytes = totalLBACount * sectorSize;
    // A nonzero sector count never yields 0, which stands for no sectors.
    if (bytes < 1024)
        return 1;
    if (!rounded)
        return bytes / 1024;
    // The power of 1024 sets the precision: 1000204886016 bytes give power 3, so four digits,
    // 1000000000000 bytes and 976562500 KiB.
    const int power = static_cast<int>(std::log(static_cast<double>(bytes)) / kLnOf1024);
    const int digits = power > 2 ? power + 1 : power;
    return keepSignificantDigits(bytes, digits) / 1024;
}

bool HDDInfo::sizeValid() const
{
    if (totalLBACount == 0)
        return false;
    const uint64_t kib = capacityInKBytes(false);
    return kib >= kSmallestUsableKiB && kib <= kLargestUsableKiB;
}

} // namespace Kelvor

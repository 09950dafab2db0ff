/*
 * Holds one disk's identity and sector counts and derives from them whether its size is plausible,
 * its capacity in KiB and its rebuild progress. A total LBA count of zero gives false or 0
 * throughout.
 */
#include "devices/hid/AbstractHIDLegendHDDInfo.h"

#include <cmath>
#include <utility>

namespace Kelvor {

namespace {

constexpr uint64_t kMinPlausibleKiB = 1000001;
constexpr uint64_t kMaxPlausibleKiB = 99999999999;
constexpr double kLnOf1024 = 6.931471805599453;

// Zeroes all but the first digits: 123456 with 2 digits has a scale of 10000 and gives 120000.
// Values with no more digits than asked stay unchanged.
uint64_t keepLeadingDigits(uint64_t value, unsigned digits)
{
    unsigned count = 0;
    for (uint64_t rest = value; rest != 0; rest /= 10)
        ++count;
    uint64_t scale = 1;
    for (unsigned i = digits; i < count; ++i)
        scale *= 10;
    return value / scale * scale;
}

} // namespace

AbstractHIDLegendHDDInfo::AbstractHIDLegendHDDInfo(uint64_t totalLBACount, std::string firmwareRevision,
                                                   std::string serialNumber, std::string modelName,
                                                   uint64_t rebuildLBACount, uint64_t sectorSize)
    : totalLBACount(totalLBACount), firmwareRevision(std::move(firmwareRevision)),
      serialNumber(std::move(serialNumber)), modelName(std::move(modelName)), rebuildLBACount(rebuildLBACount),
      sectorSize(sectorSize)
{
}

bool AbstractHIDLegendHDDInfo::sizeValid() const
{
    if (totalLBACount == 0)
        return false;
    const uint64_t bytes = totalLBACount * sectorSize;
    const uint64_t kib = bytes / 1024;
    // Both limits are inclusive: 1000000 KiB fails, 1000001 passes.
    return bytes >= 1024 && kib >= kMinPlausibleKiB && kib <= kMaxPlausibleKiB;
}

uint64_t AbstractHIDLegendHDDInfo::capacityInKBytes(bool rounded) const
{
    if (totalLBACount == 0)
        return 0;
    const uint64_t bytes = totalLBACount * sectorSize;
    // A nonzero count below 1 KiB is reported as 1 rather than 0.
    if (bytes < 1024)
        return 1;
    if (!rounded)
        return bytes >> 10;
    // Counts the whole powers of 1024 in the size. 500107862016 bytes give 3, hence 4 digits:
    // 500100000000 bytes, or 488378906 KiB.
    const auto powers = static_cast<unsigned>(std::log(static_cast<double>(bytes)) / kLnOf1024);
    const unsigned digits = powers > 2 ? powers + 1 : powers;
    return keepLeadingDigits(bytes, digits) / 1024;
}

uint8_t AbstractHIDLegendHDDInfo::rebuildPercentage() const
{
    if (totalLBACount == 0)
        return 0;
    // The division truncates, so 999 of 1000 blocks is 99 percent.
    return static_cast<uint8_t>(rebuildLBACount * 100 / totalLBACount);
}

} // namespace Kelvor

#pragma once
// What an HID enclosure reported about the disk in one slot, and the sizes made from it.

#include <cstdint>
#include <string>

namespace Kelvor {

class AbstractHIDLegendHDDInfo {
public:
    AbstractHIDLegendHDDInfo() = default;
    AbstractHIDLegendHDDInfo(uint64_t totalLBACount, std::string firmwareRevision, std::string serialNumber,
                             std::string modelName, uint64_t rebuildLBACount, uint64_t sectorSize);

    /** Whether the capacity is one a disk can have: more than 1,000,000 KiB and below 10^11 KiB. */
    bool sizeValid() const;
    /** Bytes / 1024, at least 1 for a disk with blocks; `rounded` first keeps only the leading
     *  decimal digits of the byte count, as many as the powers of 1024 in it (one more from GiB on),
     *  the way disk makers round. */
    uint64_t capacityInKBytes(bool rounded) const;
    /** Rebuilt blocks in percent of all; only the low byte of the percentage. */
    uint8_t rebuildPercentage() const;

    uint64_t totalLBACount = 0;
    std::string firmwareRevision;
    std::string serialNumber;
    std::string modelName;
    uint64_t rebuildLBACount = 0;
    uint64_t sectorSize = 0;
};

} // namespace Kelvor

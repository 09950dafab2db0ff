#pragma once
// What a two-bay enclosure (or the system, for disks it shows as drives) tells of the disk in
// one bay, and the disk's capacity in KiB as the documents and the array rules use it.

#include <cstdint>
#include <map>
#include <string>

namespace Kelvor {

struct HDDInfo {
    /** 0 when the disk did not answer. */
    uint64_t totalLBACount = 0;
    std::string firmwareRevision;
    std::string serialNumber;
    std::string modelName;
    /** Blocks already rebuilt while the array rebuilds, else 0. */
    uint64_t rebuildLBACount = 0;
    /** Bytes per block: 512 for what the enclosure reports, the drive's own for system drives. */
    uint64_t sectorSize = 512;

    /** KiB: exact (rounded down), or rounded to the significant digits the product labels use
     *  (a byte count from 1024^4 keeps 5 digits, from 1024^3 four, 1024^2 two, 1024 one).
     *  0 without blocks; 1 for anything under 1 KiB. */
    uint64_t capacityInKBytes(bool rounded) const;
    /** Whether the disk counts for array sizes: blocks known and between 1,000,001 and
     *  99,999,999,999 KiB. */
    bool sizeValid() const;
};

using HDDInfoMap = std::map<uint8_t, HDDInfo>;

} // namespace Kelvor

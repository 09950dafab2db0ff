#pragma once
// What the device logic asks of a bay's disk record besides its capacity: whether every detail
// came back from the enclosure, and whether two readings tell the same.

#include "devices/twobay/HDDInfo.h"

#include <algorithm>

namespace Kelvor {

/** Blocks known and all three texts read. */
inline bool hasAllDetails(const HDDInfo& info)
{
    return info.totalLBACount != 0 && !info.firmwareRevision.empty() && !info.serialNumber.empty() &&
           !info.modelName.empty();
}

inline bool sameDisk(const HDDInfo& a, const HDDInfo& b)
{
    return a.totalLBACount == b.totalLBACount && a.firmwareRevision == b.firmwareRevision &&
           a.serialNumber == b.serialNumber && a.modelName == b.modelName && a.rebuildLBACount == b.rebuildLBACount &&
           a.sectorSize == b.sectorSize;
}

/** The same bays, each with the same record. */
inline bool sameDisks(const HDDInfoMap& a, const HDDInfoMap& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.first == y.first && sameDisk(x.second, y.second);
           });
}

} // namespace Kelvor

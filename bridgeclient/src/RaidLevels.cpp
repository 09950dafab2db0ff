/*
 * Maps a RAID level to its parity disk count and uses that one table to decide which levels are
 * accepted.
 */
#include "RaidLevels.h"

#include <vocabulary/EnumTypes.h>

namespace RaidLevels {

int parityNumberOf(int raid)
{
    switch (static_cast<EnumTypes::RAIDType>(raid)) {
    case EnumTypes::RAIDType::RAID_0:
    case EnumTypes::RAIDType::RAID_1:
    case EnumTypes::RAIDType::RAID_10:
    case EnumTypes::RAIDType::RAID_JBOD:
        return 0;
    case EnumTypes::RAIDType::RAID_5:
        return 1;
    case EnumTypes::RAIDType::RAID_6:
    case EnumTypes::RAIDType::RAID_50:
        return 2;
    case EnumTypes::RAIDType::RAID_60:
        return 4;
    default:
        return -1;
    }
}

bool isArrayLevel(int raid)
{
    // Zero must pass: RAID 0 has no parity disks yet is accepted, while -1 marks other values.
    return parityNumberOf(raid) >= 0;
}

} // namespace RaidLevels

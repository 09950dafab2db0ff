#pragma once
// The RAID-level rules that the migration command and the target conditions share: which level
// codes a target may have, how levels rank (a migration never goes to a lower rank), and how
// many disks each level needs.

#include <cstdint>

/** What check_migration_para looks at: disk count, RAID level code, parity count. */
struct _Migrate_DG_Param {
    uint8_t diskCount;
    uint8_t raidMode;
    uint8_t parityCount;
};

namespace raid_rules {
constexpr uint8_t kInvalidRaidMode = 14;
constexpr uint8_t kDiskCount = 57;
} // namespace raid_rules

/** 0 for the level codes 0, 1, 5, 6, 15, 16, 80, 96 and 102; 14 for every other one. */
uint8_t valid_raid_mode(uint8_t level);
/** The rank of a level code (RAID 0 lowest, RAID 60 highest); unknown codes rank as themselves. */
uint8_t RAID_MODE_MAP(uint8_t level);
/** 0, or 57 when the disk count does not suit the level. */
uint8_t check_migration_para(const _Migrate_DG_Param& param);

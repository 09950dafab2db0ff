/*
 * Three switches without shared state turn a level code into a verdict, a rank for comparing
 * levels, or a check of the disk count.
 */
#include "commands/RaidRules.h"

uint8_t valid_raid_mode(uint8_t level)
{
    switch (level) {
    case 0:
    case 1:
    case 5:
    case 6:
    case 15:
    case 16:
    case 80:
    case 96:
    case 102:
        return 0;
    default:
        return raid_rules::kInvalidRaidMode;
    }
}

uint8_t RAID_MODE_MAP(uint8_t level)
{
    // Ranks do not follow the codes: 80 ranks 6 while 6 ranks 7, so levels must be compared by
    // rank. Codes 0, 15 and 102 tie.
    switch (level) {
    case 0:
    case 15:
    case 102:
        return 0;
    case 1:
    case 16:
    case 17:
        return 1;
    case 5:
        return 5;
    case 80:
        return 6;
    case 6:
        return 7;
    case 96:
        return 8;
    default:
        return level;
    }
}

uint8_t check_migration_para(const _Migrate_DG_Param& param)
{
    const unsigned count = param.diskCount;
    const bool odd = count % 2 != 0;
    bool refused = false;
    switch (param.raidMode) {
    case 0:
        refused = count < 2;
        break;
    case 1:
        refused = count != 2;
        break;
    case 5:
        refused = count < 3;
        break;
    case 6:
        refused = count < param.parityCount;
        break;
    case 16:
        refused = count < 4 || odd;
        break;
    case 80:
        refused = count < 6 || odd;
        break;
    // With a parityCount of 8, 6 disks are too few, 9 are odd and 10 pass.
    case 96:
        refused = count < param.parityCount || odd;
        break;
    // Codes without a case, 15 and 102 among them, pass with any count.
    default:
        break;
    }
    return refused ? raid_rules::kDiskCount : 0;
}

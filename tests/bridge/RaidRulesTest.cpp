// The RAID-level rules of migrations and target conditions, as tables.

#include "commands/RaidRules.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

// Each value a byte can hold is tried, so a level outside the set must give exactly 14. Level 17
// is one of them, although it has a rank in the next test.
TEST(RaidRules, ValidTargetLevels)
{
    const std::set<int> valid = {0, 1, 5, 6, 15, 16, 80, 96, 102};
    for (int level = 0; level < 256; ++level)
        EXPECT_EQ(valid_raid_mode(static_cast<uint8_t>(level)), valid.count(level) ? 0 : 14) << level;
}

TEST(RaidRules, Ranks)
{
    // Ranks do not follow the level numbers: 80 ranks 6, between level 5 at 5 and level 6 at 7.
    // Levels 2 and 200 come back as their own rank.
    const std::map<int, int> ranks = {{0, 0}, {15, 0}, {102, 0}, {1, 1},  {16, 1}, {17, 1},
                                      {5, 5}, {80, 6}, {6, 7},   {96, 8}, {2, 2},  {200, 200}};
    for (const auto& [level, rank] : ranks)
        EXPECT_EQ(RAID_MODE_MAP(static_cast<uint8_t>(level)), rank) << level;
}

TEST(RaidRules, MigrationTargetsOfEachLevel)
{
    // Source -> the targets that a valid level of a rank not below the source's allows.
    const std::map<int, std::set<int>> allowed = {
        {0, {0, 1, 16, 5, 80, 6, 96, 15, 102}},
        {15, {0, 1, 16, 5, 80, 6, 96, 15, 102}},
        {102, {0, 1, 16, 5, 80, 6, 96, 15, 102}},
        {1, {1, 16, 5, 80, 6, 96}},
        {16, {1, 16, 5, 80, 6, 96}},
        {17, {1, 16, 5, 80, 6, 96}},
        {5, {5, 80, 6, 96}},
        {80, {80, 6, 96}},
        {6, {6, 96}},
        {96, {96}},
    };
    for (const auto& [source, targets] : allowed) {
        for (int target = 0; target < 256; ++target) {
            // Both halves are needed. From source 17, target 16 passes on equal rank 1, while
            // target 17 fails because it is no valid level. Target 200 outranks all the sources
            // here and is kept out by the validity check alone.
            const bool passes =
                valid_raid_mode(static_cast<uint8_t>(target)) == 0 &&
                RAID_MODE_MAP(static_cast<uint8_t>(target)) >= RAID_MODE_MAP(static_cast<uint8_t>(source));
            EXPECT_EQ(passes, targets.count(target) == 1) << source << " -> " << target;
        }
    }
}

TEST(RaidRules, DiskCountsPerLevel)
{
    struct Row {
        int level;
        int count;
        int parity;
        uint8_t result;
    };
    // Level 1 takes exactly two disks and 16 an even count from four. The last four rows show
    // levels whose disk count is not held against them, even at 0.
    const std::vector<Row> rows = {
        {0, 1, 0, 57},  {0, 2, 0, 0},  {1, 1, 0, 57},  {1, 2, 0, 0},   {1, 3, 0, 57},  {5, 2, 0, 57},  {5, 3, 0, 0},
        {6, 1, 2, 57},  {6, 2, 2, 0},  {6, 4, 2, 0},   {16, 3, 0, 57}, {16, 4, 0, 0},  {16, 5, 0, 57}, {16, 6, 0, 0},
        {80, 4, 0, 57}, {80, 6, 0, 0}, {80, 7, 0, 57}, {80, 8, 0, 0},  {96, 3, 4, 57}, {96, 4, 4, 0},  {96, 5, 4, 57},
        {96, 8, 4, 0},  {17, 1, 0, 0}, {15, 0, 0, 0},  {102, 0, 0, 0}, {200, 0, 0, 0},
    };
    for (const Row& row : rows) {
        // The count comes before the level here, the reverse of Row. Both are cast to the same
        // type, so swapping them would still compile.
        const _Migrate_DG_Param param{static_cast<uint8_t>(row.count), static_cast<uint8_t>(row.level),
                                      static_cast<uint8_t>(row.parity)};
        EXPECT_EQ(check_migration_para(param), row.result) << "level " << row.level << ", " << row.count << " disks";
    }
}

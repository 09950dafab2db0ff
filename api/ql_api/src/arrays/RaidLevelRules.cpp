// RAID level rules shared by array creation and migration: the RAID 6 / RAID 60 parity check
// and the level a quick creation chooses for a number of disks.
#include "ArrayHelpers.h"
#include "platform/Bytes.h"
#include "ql_api/QlApi.h"
#include "ql_api/QlArrayApi.h"

using namespace ql::array_status;
namespace ai = ql::adapter_info;

namespace {

// `bit` is tested against the adapter's kSupportRAIDMode mask, and `rule` limits a level to odd or
// even disk counts.
struct LevelRow {
    uint16_t bit;
    uint8_t level;
    uint8_t fewestDisks;
    enum { Any, OddOnly, EvenOnly } rule;
};

// In the order the levels are offered; the choice walks it from the end.
constexpr LevelRow kLevels[] = {
    {0x001, ql::raid::kRaid0, 2, LevelRow::Any},       {0x002, ql::raid::kRaid1, 2, LevelRow::Any},
    {0x010, ql::raid::kRaid5, 3, LevelRow::Any},       {0x008, ql::raid::kRaid1E, 3, LevelRow::OddOnly},
    {0x020, ql::raid::kRaid6, 4, LevelRow::Any},       {0x004, ql::raid::kRaid10, 4, LevelRow::EvenOnly},
    {0x040, ql::raid::kRaid50, 6, LevelRow::EvenOnly}, {0x100, ql::raid::kRaid60, 8, LevelRow::EvenOnly},
};

} // namespace

extern "C" {

// Levels other than RAID 6 and RAID 60 pass with 0. For RAID 60 the parity and disk counts are
// first reduced to one span, so both levels then meet the same limits.
uint8_t inter_Check_RAID6_Param(uint8_t raidMode, uint8_t spanCount, uint8_t parityCount, uint8_t diskCount,
                                uint8_t adapter)
{
    if (raidMode != ql::raid::kRaid6 && raidMode != ql::raid::kRaid60)
        return 0;
    unsigned parity = parityCount;
    unsigned disks = diskCount;
    if (raidMode == ql::raid::kRaid60) {
        if (spanCount == 0)
            return kLevelRule;
        // Parity must divide evenly: 4 over 2 spans gives 2, while 5 over 2 is refused.
        if (parityCount % spanCount != 0)
            return kParityRule;
        parity = parityCount / spanCount;
        disks = diskCount / spanCount;
    }
    _Adapter_Info info{};
    // An adapter record that cannot be read leaves the maximum at 0, so any parity count is
    // refused.
    const unsigned maxParity = ql::array::readAdapterRecord(adapter, &info) == 0 ? info.raw[ai::kMaxParityDisks] : 0;
    if (parity > maxParity || parity < 2)
        return kParityRule;
    // Parity may take at most half the disks: 8 allow up to 4. A disk count of 0 skips this test.
    if (disks > 0 && parity > disks / 2)
        return kParityRule;
    return 0;
}

// With every level offered, redundancy wanted and 5 disks, RAID 60 and RAID 50 need more, RAID 10
// needs an even count, and RAID 6 is chosen.
uint8_t GetRaidMode(uint8_t adapter, uint8_t redundancy, uint8_t diskCount)
{
    _Adapter_Info info{};
    const uint16_t offered =
        ql::array::readAdapterRecord(adapter, &info) == 0 ? platform::bytes::u16le(info.raw, ai::kSupportRAIDMode) : 0;
    bool met = false;
    for (size_t i = sizeof(kLevels) / sizeof(kLevels[0]); i-- > 0;) {
        const LevelRow& row = kLevels[i];
        if (!(offered & row.bit) || row.fewestDisks > diskCount)
            continue;
        // Without redundancy, the first offered row with enough disks settles the answer as RAID
        // 0; if no row qualifies the result is kNoLevel.
        if (!met && !redundancy)
            return ql::raid::kRaid0;
        met = true;
        const bool odd = diskCount % 2 != 0;
        if (row.rule == LevelRow::Any || (row.rule == LevelRow::OddOnly) == odd)
            return row.level;
    }
    return ql::raid::kNoLevel;
}

} // extern "C"

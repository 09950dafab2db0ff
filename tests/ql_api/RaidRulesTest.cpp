// RAID level rules as tables: the RAID 6 / 60 parity check, the level a quick creation picks,
// and the member-count rules that a direct create and a migration both enforce.

#include "ArrayShelf.h"
#include "platform/Bytes.h"
#include "platform/Clock.h"
#include "ql_api/QlApi.h"
#include "ql_api/QlArrayApi.h"

#include <gtest/gtest.h>

using namespace platform::bytes;
namespace ai = ql::adapter_info;
namespace lc = ql::ld_create;
namespace dp = ql::dg_param;

namespace {

constexpr uint16_t kAllLevels = 0x17F;

std::shared_ptr<ScriptedController> startAdapter(uint16_t levels, uint8_t maxParity, ArrayShelf* shelf = nullptr)
{
    QL_API_Finalize(); // a start while the library runs would keep the previous controllers
    auto c = std::make_shared<ScriptedController>();
    c->setSupportRAIDMode(levels);
    c->record[ai::kMaxParityDisks] = maxParity;
    setU16le(c->record, ai::kMaxPD, 16);
    if (shelf)
        shelf->attach(*c);
    installScriptedControllers({c});
    QL_API_Initialize();
    c->log.clear();
    return c;
}

// Leaves the library stopped and the clock as it was, for whatever runs next in this process.
class RaidRules : public ::testing::Test {
protected:
    std::shared_ptr<platform::Clock> previousClock =
        platform::Clock::install(std::make_shared<platform::ManualClock>());
    void TearDown() override
    {
        QL_API_Finalize();
        platform::Clock::install(previousClock);
    }
};

bool sent(const ScriptedController& c, uint8_t cls, uint8_t function)
{
    for (const Exchange& e : c.requests())
        if (e.block[0] == cls && e.block[1] == function)
            return true;
    return false;
}

TEST_F(RaidRules, Raid6ParityCheck)
{
    struct Case {
        uint8_t level, span, parity, disks, maxParity, expected;
    };
    const Case cases[] = {
        {6, 0, 2, 4, 3, 0},   {6, 0, 3, 4, 3, 66},  {6, 0, 1, 4, 3, 66}, // at most half the disks, at least 2
        {6, 0, 3, 0, 3, 0},                                              // no disk count: no half rule
        {6, 0, 3, 6, 2, 66},                                             // above the controller's limit
        {6, 0, 3, 0, 0, 0},   {6, 0, 4, 0, 0, 66},                       // a limit of 0 reads as 3
        {96, 2, 4, 8, 3, 0},  {96, 2, 3, 8, 3, 66},                      // parity split over the spans
        {96, 0, 4, 8, 3, 57},                                            // RAID 60 without spans
        {96, 2, 6, 8, 3, 66}, {96, 2, 2, 8, 3, 66},                      // per span 3 of 4, 1 of 4
        {5, 0, 0, 3, 3, 0},                                              // other levels are not checked
    };
    for (const Case& c : cases) {
        startAdapter(kAllLevels, c.maxParity);
        EXPECT_EQ(inter_Check_RAID6_Param(c.level, c.span, c.parity, c.disks, 0), c.expected)
            << "level " << int(c.level) << " span " << int(c.span) << " parity " << int(c.parity) << " disks "
            << int(c.disks) << " limit " << int(c.maxParity);
        QL_API_Finalize();
    }
}

TEST_F(RaidRules, QuickCreationLevelForADiskCount)
{
    struct Case {
        uint16_t offered;
        uint8_t redundancy, disks, expected;
    };
    const Case cases[] = {
        {kAllLevels, 1, 2, 1},   {kAllLevels, 1, 3, 17},  {kAllLevels, 1, 4, 16},
        {kAllLevels, 1, 5, 6},   {kAllLevels, 1, 6, 80},  {kAllLevels, 1, 7, 6},
        {kAllLevels, 1, 8, 96},  {kAllLevels, 1, 9, 6},   {kAllLevels, 0, 2, 0},
        {kAllLevels, 0, 8, 0},   {kAllLevels, 1, 1, 255}, {kAllLevels, 0, 1, 255},
        {kAllLevels, 1, 0, 255}, {0x17, 1, 4, 16}, // RAID 0, 1, 5 and 10
        {0x17, 1, 5, 5},         {0x17, 1, 3, 5},         {0x17, 1, 2, 1},
        {0x004, 1, 5, 255}, // RAID 10 only: an odd count fits nothing
        {0x004, 0, 5, 0},   // without redundancy any met row gives RAID 0
        {0x000, 0, 4, 255},
    };
    for (const Case& c : cases) {
        startAdapter(c.offered, 3);
        EXPECT_EQ(GetRaidMode(0, c.redundancy, c.disks), c.expected)
            << "offered " << std::hex << c.offered << std::dec << " redundancy " << int(c.redundancy) << " disks "
            << int(c.disks);
        QL_API_Finalize();
    }
    // An adapter whose record cannot be read offers nothing.
    startAdapter(kAllLevels, 3);
    EXPECT_EQ(GetRaidMode(1, 1, 4), 255);
    EXPECT_EQ(GetRaidMode(255, 1, 4), 255);
}

// The member-count rules of each level hold alike for a direct create and a migration; a broken
// rule sends nothing.
TEST_F(RaidRules, LevelRulesOfCreateAndMigration)
{
    struct Case {
        uint8_t level, disks, parity;
        bool allowed;
    };
    const Case cases[] = {
        {0, 1, 0, true},   {1, 2, 0, true},   {1, 3, 0, false},  {1, 1, 0, false},  {16, 4, 0, true},
        {16, 6, 0, true},  {16, 5, 0, false}, {16, 2, 0, false}, {17, 3, 0, true},  {17, 5, 0, true},
        {17, 4, 0, false}, {5, 3, 0, true},   {5, 2, 0, false},  {80, 6, 0, true},  {80, 7, 0, false},
        {80, 4, 0, false}, {6, 4, 2, true},   {6, 5, 2, true},   {6, 2, 2, false},  {6, 4, 1, false},
        {6, 3, 3, false},  {96, 8, 4, true},  {96, 7, 4, false}, {96, 4, 4, false}, {96, 8, 2, false},
    };
    for (const Case& c : cases) {
        const std::string label = "level " + std::to_string(c.level) + " disks " + std::to_string(c.disks) +
                                  " parity " + std::to_string(c.parity);
        ArrayShelf shelf;
        for (uint16_t id = 1; id <= 8; ++id)
            shelf.shelf.disks.push_back({id});
        shelf.groups = {{1, 0, {1}}};
        auto controller = startAdapter(kAllLevels, 3, &shelf);

        _LD_Create_Param create{};
        create.raw[lc::kRAIDMode] = c.level;
        create.raw[lc::kPDCount] = c.disks;
        create.raw[lc::kParityCount] = c.parity;
        for (uint8_t i = 0; i < c.disks; ++i)
            setU16le(create.raw, lc::kPDIDs + 2u * i, static_cast<uint16_t>(i + 1));
        const uint8_t created = QL_LD_Create(0, &create);
        EXPECT_EQ(created, c.allowed ? 0 : 57) << "create, " << label;
        EXPECT_EQ(sent(*controller, 0xF1, 0x00), c.allowed) << "create, " << label;

        controller->log.clear();
        _CreateOrModify_DG_Param migrate{};
        setU16le(migrate.raw, dp::kDGID, 1);
        migrate.raw[dp::kRAIDMode] = c.level;
        migrate.raw[dp::kPDCount] = c.disks;
        migrate.raw[dp::kParityCount] = c.parity;
        for (uint8_t i = 0; i < c.disks; ++i)
            setU16le(migrate.raw, dp::kPDIDs + 2u * i, static_cast<uint16_t>(i + 1));
        const uint8_t migrated = QL_DG_StartMigration(0, &migrate);
        if (c.level == 0 && c.disks == 1) {
            EXPECT_EQ(migrated, 153) << "the group already is RAID 0 of one disk";
        } else {
            EXPECT_EQ(migrated, c.allowed ? 0 : 57) << "migrate, " << label;
            EXPECT_EQ(sent(*controller, 0xF1, 0x26), c.allowed) << "migrate, " << label;
        }
        QL_API_Finalize();
    }
}

TEST_F(RaidRules, Raid60ParityOfADirectCreate)
{
    struct Case {
        uint8_t maxParity, disks, parity, expected;
    };
    const Case cases[] = {
        {2, 8, 4, 0},  // 2 per span of 4, within twice the limit
        {3, 8, 6, 66}, // fewer data disks than parity disks
        {1, 8, 4, 66}, // above twice the limit
        {3, 12, 6, 0}, // 3 per span of 6, as many data disks as parity disks
    };
    for (const Case& c : cases) {
        ArrayShelf shelf;
        for (uint16_t id = 1; id <= 12; ++id)
            shelf.shelf.disks.push_back({id});
        auto controller = startAdapter(kAllLevels, c.maxParity, &shelf);
        _LD_Create_Param create{};
        create.raw[lc::kRAIDMode] = 96;
        create.raw[lc::kPDCount] = c.disks;
        create.raw[lc::kParityCount] = c.parity;
        for (uint8_t i = 0; i < c.disks; ++i)
            setU16le(create.raw, lc::kPDIDs + 2u * i, static_cast<uint16_t>(i + 1));
        EXPECT_EQ(QL_LD_Create(0, &create), c.expected) << int(c.disks) << " disks, parity " << int(c.parity);
        if (c.expected == 0) {
            EXPECT_EQ(create.raw[lc::kSpanCount], 2);
        }
        QL_API_Finalize();
    }
    // RAID 6 parity above the controller's limit.
    ArrayShelf shelf;
    for (uint16_t id = 1; id <= 8; ++id)
        shelf.shelf.disks.push_back({id});
    auto controller = startAdapter(kAllLevels, 3, &shelf);
    _LD_Create_Param create{};
    create.raw[lc::kRAIDMode] = 6;
    create.raw[lc::kPDCount] = 8;
    create.raw[lc::kParityCount] = 4;
    EXPECT_EQ(QL_LD_Create(0, &create), 66);
    EXPECT_FALSE(sent(*controller, 0xF1, 0x00));
}

} // namespace

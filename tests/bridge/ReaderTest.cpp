// The controller record readers over a simulated controller whose disk-group list is scripted:
// paging and the exchanges it costs, lookups and misses, buffer sizing from the adapter record,
// and the controller answers a reader must survive (failures, a next start that does not move,
// the all-adapters number).

#include "ScriptedList.h"
#include "SimulatedMachine.h"
#include "readers/APIAdapterConfigData.h"
#include "readers/APIAdapterInfoData.h"
#include "readers/APIDGConfigData.h"
#include "readers/APIDGInfoData.h"

#include "platform/Bytes.h"
#include "ql_api/QlApi.h"

#include <gtest/gtest.h>

using namespace platform::sim;
using Calls = std::vector<std::array<uint16_t, 3>>;

namespace {

constexpr uint8_t kDGClass = 0xF1;
constexpr uint8_t kDGInfo = 0x22;

class Readers : public ::testing::Test {
protected:
    tw::test::SimulatedMachine machine;
    ScriptedList groups{kDGClass, kDGInfo, 688, 0};
    std::shared_ptr<QuilletEnclosure> enclosure;

    void plug(uint16_t maxTransferKB = 64, size_t groupCount = 3)
    {
        QuilletEnclosureConfig config;
        config.transport = QuilletTransport::MailboxCdrom;
        config.adapter.serial = "READERS";
        config.adapter.maxTransferKB = maxTransferKB;
        enclosure = machine.plug(config);
        for (size_t i = 0; i < groupCount; ++i)
            groups.add(static_cast<uint16_t>(10 + i))[20] = static_cast<uint8_t>(i); // RAID byte marks it
        groups.attach(enclosure->controller());
        QL_API_RescanAdapter();
        ASSERT_EQ(QL_Adapter_GetCount(), 1);
        enclosure->controller().clearLog();
    }
    Calls calls() const { return ScriptedList::calls(enclosure->controller(), kDGClass, kDGInfo); }
    std::vector<uint16_t> iterate(APIDGInfoData& reader)
    {
        std::vector<uint16_t> ids;
        for (reader.readRange(0); !reader.isEnd() && ids.size() < 1000; reader.moveToNext()) {
            bool ok = false;
            const DGInfoRecord* record = reader.getData(reader.getID(), ok);
            EXPECT_TRUE(ok);
            EXPECT_EQ(platform::bytes::u16le(record->raw, 0), reader.getID());
            ids.push_back(reader.getID());
        }
        return ids;
    }
};

TEST_F(Readers, RangeReadsOnePagePlusTheFinalCall)
{
    plug();
    APIDGInfoData reader;
    EXPECT_EQ(iterate(reader), (std::vector<uint16_t>{10, 11, 12}));
    EXPECT_EQ(calls(), (Calls{{1, 0, 32}, {1, 0xFFFF, 32}}));
    EXPECT_EQ(reader.pageCapacity(), 32);
}

TEST_F(Readers, LongListsArePagedAtTheAdaptersTransferSize)
{
    // 8 KiB carries (8192 - 16) / 688 = 11 groups a page.
    plug(8, 25);
    APIDGInfoData reader;
    const std::vector<uint16_t> ids = iterate(reader);
    ASSERT_EQ(ids.size(), 25u);
    EXPECT_EQ(ids.front(), 10);
    EXPECT_EQ(ids.back(), 34);
    EXPECT_EQ(reader.pageCapacity(), 11);
    EXPECT_EQ(reader.pageBytes(), 16u + 11 * 688);
    EXPECT_EQ(reader.bufferSize(), 16u + 11 * 688); // what a page takes, not the whole 8 KiB
    EXPECT_EQ(calls(), (Calls{{1, 0, 11}, {1, 11, 11}, {1, 22, 11}, {1, 0xFFFF, 11}}));
}

TEST_F(Readers, LookupsUseThePageAndAMissCostsOneCall)
{
    plug();
    APIDGInfoData reader;
    reader.readSingle(0);
    EXPECT_TRUE(calls().empty()); // choosing the adapter reads no list

    bool ok = false;
    const DGInfoRecord* record = reader.getData(11, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(record->raw[20], 1);
    EXPECT_EQ(calls(), (Calls{{2, 11, 1}}));

    // In the page: no call, same record copy.
    EXPECT_EQ(reader.getData(11, ok), record);
    EXPECT_TRUE(ok);
    EXPECT_EQ(calls().size(), 1u);

    // An id the controller does not list: one call, not found, the previous record kept.
    EXPECT_EQ(reader.getData(99, ok), record);
    EXPECT_FALSE(ok);
    EXPECT_EQ(record->raw[20], 1);
    EXPECT_EQ(platform::bytes::u16le(record->raw, 0), 11);
    EXPECT_EQ(calls(), (Calls{{2, 11, 1}, {2, 99, 1}}));

    // A fresh reader's copy is zeros.
    APIDGInfoData fresh;
    fresh.readSingle(0);
    const DGInfoRecord* empty = fresh.getData(77, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(std::count(empty->raw, empty->raw + 688, 0), 688);
}

TEST_F(Readers, TheFirstOfTwoEqualIdsInAPageIsKept)
{
    plug();
    groups.add(11)[20] = 42; // a second group 11, after the first
    APIDGInfoData reader;
    reader.readRange(0);
    std::vector<uint8_t> marks;
    for (; !reader.isEnd(); reader.moveToNext()) {
        bool ok = false;
        marks.push_back(reader.getData(reader.getID(), ok)->raw[20]);
    }
    EXPECT_EQ(marks, (std::vector<uint8_t>{0, 1, 2}));
}

TEST_F(Readers, ANextStartThatDoesNotMoveEndsTheList)
{
    plug();
    groups.stuckNext = true; // every page says the next one starts where it did
    APIDGInfoData reader;
    EXPECT_EQ(iterate(reader), (std::vector<uint16_t>{10, 11, 12}));
    EXPECT_EQ(calls(), (Calls{{1, 0, 32}, {1, 0xFFFF, 32}}));
}

TEST_F(Readers, AFailedPageEndsTheListAndFindsNothing)
{
    plug();
    enclosure->controller().injectStatus(kDGClass, kDGInfo, 0x21);
    APIDGInfoData reader;
    EXPECT_TRUE(iterate(reader).empty());
    reader.readSingle(0);
    bool ok = true;
    reader.getData(10, ok);
    EXPECT_FALSE(ok);
}

TEST_F(Readers, BufferSizingFollowsTheAdapterRecord)
{
    plug(0);
    // MaxTransferKB 0: no buffer, nothing is asked, every list is empty.
    APIDGInfoData none;
    EXPECT_TRUE(iterate(none).empty());
    EXPECT_EQ(none.bufferSize(), 0u);
    bool ok = true;
    none.getData(10, ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(calls().empty());

    // An adapter whose record cannot be read: pages of 2 (of the 2048 bytes such a reader may use).
    APIDGInfoData missing;
    missing.readSingle(5);
    EXPECT_EQ(missing.pageCapacity(), 2);
    EXPECT_EQ(missing.pageBytes(), 16u + 2 * 688);
}

// The records that fit an adapter's largest transfer are counted in 16 bits before the limit
// of 32 applies, so a transfer size whose count passes 65535 asks for the count's low 16 bits.
TEST(ReaderPages, CapacityIsCountedInSixteenBitsThenHeldTo32)
{
    struct Case {
        uint32_t transferKB;
        uint16_t groups;  // 688-byte records
        uint16_t configs; // 32-byte records
    };
    const Case cases[] = {
        {1, 1, 31},      // (1024 - 16) / 688, / 32
        {8, 11, 32},     // (8192 - 16) / 688 = 11
        {64, 32, 32},    // 95 and 2047 fit
        {2049, 32, 31},  // 3049 and 65567 fit: 65567 is 31 in 16 bits
        {44033, 1, 32},  // 65537 groups fit: 1 in 16 bits
        {65535, 32, 32}, // 97540 and 2097119: 32004 and 65503 in 16 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transferKB);
        const uint64_t bytes = uint64_t{c.transferKB} * 1024;
        EXPECT_EQ(APIDGInfoData::pageCapacityFor(bytes), c.groups);
        EXPECT_EQ(APIDGConfigData::pageCapacityFor(bytes), c.configs);
    }
}

TEST_F(Readers, APageThatBringsNothingButNamesTheNextIsPassedOver)
{
    // A controller can drop every record of a page it will not show and still name the next
    // page. Were the empty page taken as a position, the caller would read the id 0 there, and
    // the miss would fetch the first page again and list its groups twice.
    plug(2, 5); // (2048 - 16) / 688 = 2 groups a page
    groups.emptyFrom = 2;
    APIDGInfoData reader;
    EXPECT_EQ(iterate(reader), (std::vector<uint16_t>{10, 11, 14}));
    EXPECT_EQ(calls(), (Calls{{1, 0, 2}, {1, 2, 2}, {1, 4, 2}, {1, 0xFFFF, 2}}));
}

TEST_F(Readers, TheBufferHoldsWhatTheRequestReads)
{
    plug(64, 40);
    APIDGInfoData reader;
    reader.readSingle(0);
    EXPECT_EQ(reader.bufferSize(), 0u); // choosing the adapter allocates nothing
    bool ok = false;
    reader.getData(12, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(reader.bufferSize(), 16u + 688); // one record by id, not 64 KiB

    // A range grows it to one page of 32; a lookup by id afterwards keeps the room and still
    // finds its record, with nothing of the page before it taken for an answer.
    EXPECT_EQ(iterate(reader).size(), 40u);
    EXPECT_EQ(reader.bufferSize(), 16u + 32 * 688);
    reader.readSingle(0);
    const DGInfoRecord* record = reader.getData(49, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(platform::bytes::u16le(record->raw, 0), 49);
    EXPECT_EQ(reader.getData(99, ok), record);
    EXPECT_FALSE(ok);
    EXPECT_EQ(calls().back(), (std::array<uint16_t, 3>{2, 99, 1}));
}

TEST_F(Readers, TheAllAdaptersNumberIsNeverAskedFor)
{
    plug();
    // A second adapter: the all-adapters form would fill two records into room for one.
    QuilletEnclosureConfig second;
    second.transport = QuilletTransport::MailboxAtapi;
    second.adapter.serial = "SECOND";
    auto other = machine.plug(second);
    QL_API_RescanAdapter();
    ASSERT_EQ(QL_Adapter_GetCount(), 2);
    enclosure->controller().clearLog();
    other->controller().clearLog();

    bool ok = true;
    APIAdapterInfoData info;
    info.readSingle(255);
    const _Adapter_Info* record = info.getData(255, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(std::count(record->raw, record->raw + 304, 0), 304);
    APIAdapterConfigData config;
    config.readSingle(255);
    config.getData(255, ok);
    EXPECT_FALSE(ok);

    APIDGInfoData list;
    EXPECT_TRUE(list.isEnd());
    list.readRange(255);
    EXPECT_TRUE(list.isEnd());
    EXPECT_EQ(list.bufferSize(), 0u);
    list.getData(10, ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(enclosure->controller().requestLog().empty());
    EXPECT_TRUE(other->controller().requestLog().empty());
}

struct SupportCase {
    uint16_t bits;
    std::vector<uint16_t> expected;
};

TEST_F(Readers, SupportedRaidLevelsAndStripeSizes)
{
    plug();
    const std::vector<SupportCase> raid = {{0x003F, {0, 1, 17, 5, 6, 16}},
                                           {0x0117, {0, 1, 5, 16, 96}},
                                           {0x0000, {}},
                                           {0x01FF, {0, 1, 17, 5, 6, 16, 80, 96}}};
    for (const auto& c : raid) {
        SCOPED_TRACE(c.bits);
        enclosure->controller().identity().supportRAIDMode = c.bits;
        QL_API_RescanAdapter();
        APIAdapterInfoData info;
        bool ok = false;
        info.getData(0, ok);
        ASSERT_TRUE(ok);
        uint16_t levels[8] = {};
        uint8_t count = 0;
        info.getRAIDSupportArray(count, levels, 8);
        EXPECT_EQ(std::vector<uint16_t>(levels, levels + count), c.expected);
    }
    // Bit 7 of 0x0084 is 2048 KiB; bits 12 to 15 would be beyond 16 bits and are left out;
    // without any of bits 0-6 the list is empty.
    const std::vector<SupportCase> stripes = {{0x0070, {256, 512, 1024}},
                                              {0x0084, {64, 2048}},
                                              {0x0080, {}},
                                              {0xF801, {16, 32768}},
                                              {0x007F, {16, 32, 64, 128, 256, 512, 1024}}};
    for (const auto& c : stripes) {
        SCOPED_TRACE(c.bits);
        enclosure->controller().identity().supportStripeSize = c.bits;
        QL_API_RescanAdapter();
        APIAdapterInfoData info;
        bool ok = false;
        info.getData(0, ok);
        ASSERT_TRUE(ok);
        uint16_t sizes[16] = {};
        uint8_t count = 0;
        info.getStripeSizeSupportArray(count, sizes, 16);
        EXPECT_EQ(std::vector<uint16_t>(sizes, sizes + count), c.expected);
    }
}

} // namespace

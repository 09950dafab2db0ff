// Block lists, battery, tiering, debug requests: packing, mapping and the requests that are
// refused without sending anything.

#include "StartedLibraryTest.h"
#include "DiskShelf.h"
#include "ListHeader.h"
#include "platform/Bytes.h"
#include "ql_api/BlockRecords.h"
#include "ql_api/QlApi.h"

#include <gtest/gtest.h>

using namespace ql::status;
using namespace platform::bytes;
namespace lh = ql::list_header;
namespace bi = ql::block_info;
namespace ai = ql::adapter_info;

namespace {

// Installs one fresh controller with the given feature bits and block limit and starts the library
// on it. The record is filled before QL_API_Initialize, so the start already finds these values,
// and the log is emptied afterwards, so requests() holds just what the test itself causes. Only
// adapter 0 exists after this.
std::shared_ptr<ScriptedController> start(uint32_t features, uint8_t maxBlock = 64)
{
    auto c = std::make_shared<ScriptedController>();
    setU32le(c->record, ai::kAdvancedFeatures, features);
    c->record[ai::kMaxBlock] = maxBlock;
    setU16le(c->record, ai::kMaxPD, 16);
    installScriptedControllers({c});
    QL_API_Initialize();
    c->log.clear();
    return c;
}

using Blocks = StartedLibraryTest;

}  // namespace

TEST_F(Blocks, ListIsMappedToKiBAndCompacted)
{
    auto c = start(0);
    c->responder = [](const uint8_t*, uint8_t* buffer, uint32_t, uint8_t direction) {
        // Only requests that read data get an answer built; the others succeed with their buffer
        // untouched.
        if (direction != 2)
            return uint8_t(0);
        lh::setReturned(buffer, 5);
        for (uint16_t i = 0; i < 5; ++i) {
            uint8_t* r = buffer + lh::kSize + i * bi::kSize;
            setU16le(r, bi::kBlockID, i);
            // Entry 1 gets state 0 and is the one that must vanish from the answer; entry 4 alone
            // has 4096-byte blocks.
            setU16le(r, bi::kBlockState, i == 1 ? 0 : 1);
            setU64le(r, bi::kSize64, 1000);
            setU32le(r, bi::kReservedSize, 8);
            setU16le(r, bi::kBlockSize, i == 4 ? 4096 : 512);
        }
        return uint8_t(0);
    };
    auto list = listBuffer(1, 0, 8, bi::kSize);
    ASSERT_EQ(QL_BLK_GetInfo(0, list.data()), kSuccess);
    ASSERT_EQ(lh::returned(list.data()), 4);
    const uint8_t* first = list.data() + lh::kSize;
    // The reserved blocks come off before the conversion: (1000 - 8) blocks of 512 bytes are 496
    // KiB. The reserved size is converted by itself, 8 blocks to 4 KiB.
    EXPECT_EQ(u64le(first, bi::kSize64), 496u);
    EXPECT_EQ(u32le(first, bi::kReservedSize), 4u);
    EXPECT_EQ(u16le(first + bi::kSize, bi::kBlockID), 2);  // the empty entry is gone
    // Place 3 holds the former entry 4, since the entries behind the dropped one move up: 992
    // blocks of 4096 bytes are 3968 KiB.
    EXPECT_EQ(u64le(first + 3 * bi::kSize, bi::kSize64), 3968u);

    // The list starts at 64, which equals the kMaxBlock that start() sets, so no block can be
    // there and the call is refused before a request goes out.
    auto beyond = listBuffer(1, 64, 8, bi::kSize);
    c->log.clear();
    EXPECT_EQ(QL_BLK_GetInfo(0, beyond.data()), 12);
    EXPECT_TRUE(c->requests().empty());
    EXPECT_EQ(QL_BLK_GetInfo(1, beyond.data()), kInvalidAdapter);
}

TEST_F(Blocks, DiskBlockListsArePresetAndCappedAtMaxPD)
{
    auto c = start(0);
    c->responder = [](const uint8_t*, uint8_t* buffer, uint32_t, uint8_t direction) {
        if (direction == 2) {
            // Checked inside the responder because the preset must be in the buffer before the
            // controller fills it. Offset 30 is the last of sixteen two-byte ids.
            EXPECT_EQ(u16le(buffer + lh::kSize, ql::hd_block_info::kBlockIDs + 30), 0x00FF);
            lh::setReturned(buffer, 20);
            for (int i = 0; i < 20; ++i)
                buffer[lh::kSize + i * 40 + ql::hd_block_info::kListed] = i % 2 ? 1 : 0;
        }
        return uint8_t(0);
    };
    auto list = listBuffer(1, 0, 20, 40);
    ASSERT_EQ(QL_BLK_GetHDBlock(0, list.data()), kSuccess);
    // Half of the twenty records carry a non-zero kListed, hence 10.
    EXPECT_EQ(lh::returned(list.data()), 10);
}

TEST_F(Blocks, EveryDiskBlockPlaceAskedForIsPresetEvenWhenTheRequestIsCutOrRefused)
{
    namespace hb = ql::hd_block_info;
    auto c = start(0);
    // The smaller transfer limit has to be in place before the library starts, so the run begun by
    // start() is ended and the same controller is installed again.
    QL_API_Finalize();
    c->setMaxTransferKB(2); // room for 49 records of 40 bytes
    installScriptedControllers({c});
    QL_API_Initialize();
    auto expectPreset = [](const std::vector<uint8_t>& list, uint16_t places) {
        for (uint16_t i = 0; i < places; ++i) {
            const uint8_t* r = list.data() + lh::kSize + static_cast<size_t>(i) * hb::kSize;
            EXPECT_EQ(r[hb::kCleared], 0) << "place " << i;
            EXPECT_EQ(u16le(r, hb::kBlockIDs + 2 * 15), 0x00FF) << "place " << i;
        }
    };
    auto cut = listBuffer(1, 0, 60, hb::kSize);
    // The 0xAB filling makes sure that a place the library skips fails the check instead of
    // passing on leftover zeros.
    std::fill(cut.begin() + lh::kSize, cut.end(), 0xAB);
    ASSERT_EQ(QL_BLK_GetHDBlock(0, cut.data()), kSuccess);
    // 49 records take 1960 of the 2048 bytes and leave room for the list header. The count in the
    // caller's header is lowered to 49, yet all 60 places must be preset.
    EXPECT_EQ(lh::requested(cut.data()), 49);
    expectPreset(cut, 60);
    auto refused = listBuffer(2, 3, 2, hb::kSize);
    std::fill(refused.begin() + lh::kSize, refused.end(), 0xAB);
    EXPECT_EQ(QL_BLK_GetHDBlock(0, refused.data()), kInvalidListRequest);
    expectPreset(refused, 2);
}

TEST_F(Blocks, RequestPackingAndRefusals)
{
    struct Case {
        const char* name;
        uint32_t features;
        std::function<uint8_t()> call;
        uint8_t status;
        std::vector<uint8_t> block;  // expected leading bytes; empty when nothing is sent
        uint32_t length;
    };
    // Twelve leading bytes with the sector count at byte 8, then two sectors of 512 bytes: 12 +
    // 1024 = 1036, the length both sector cases expect. The buffers are static so that the lambdas
    // can use them without a capture.
    static uint8_t sectors[12 + 2 * 512];
    setU32le(sectors, 8, 2);
    static uint8_t rct[16];
    static uint8_t injections[24 * 16];
    static uint8_t segment[24];
    const Case cases[] = {
        {"threshold values high byte first", 0x8, [] { return QL_BBU_SetThreshold(0, 3, 0x1234, 0x0056); }, kSuccess,
         {0xF0, 0x06, 3, 0x12, 0x34, 0x00, 0x56}, 0},
        {"battery without its bit", 0, [] { return QL_BBU_ChangePower(0, 1); }, kNotSupported, {}, 0},
        {"segment without its bit", 0x8, [] { return QL_Tandemix_AddSegment(0, segment); }, kNotSupported, {}, 0},
        {"segment to an unknown adapter", 0x10000000, [] { return QL_Tandemix_AddSegment(4, segment); }, kNotSupported, {}, 0},
        {"segment", 0x10000000, [] { return QL_Tandemix_AddSegment(0, segment); }, kSuccess, {0xF1, 0x35}, 24},
        {"two sectors written", 0, [] { return QL_DBG_PDWR(0, 0x0102, 0, sectors); }, kSuccess, {0xF5, 0x00, 0x02, 0x01, 0}, 1036},
        {"two sectors read", 0, [] { return QL_DBG_LDWR(0, 7, 1, sectors); }, kSuccess, {0xF5, 0x02, 7, 0, 1}, 1036},
        {"unknown RCT kind", 0, [] { return QL_DBG_RCT(0, 1, 9, rct); }, kInvalidParameter, {}, 0},
        {"RCT kind 2", 0, [] { return QL_DBG_RCT(0, 1, 2, rct); }, kSuccess, {0xF5, 0x04, 1}, 16},
        {"unknown injection kind", 0, [] { return QL_DBG_ErrorInjection(0, 1, 0, injections); }, kInvalidParameter, {}, 0},
        {"injection kind 4", 0, [] { return QL_DBG_ErrorInjection(0, 1, 4, injections); }, kSuccess, {0xF5, 0x09, 1}, 384},
        {"stubs", 0, [] { return QL_ENC_GetElementInfo(); }, kNotSupported, {}, 0},
        {"tiering stub", 0, [] { return QL_Tandmix_GetHDMagic(); }, 55, {}, 0},
    };
    for (const Case& k : cases) {
        // Each case gets its own controller, as the feature bits differ; the library is ended at
        // the bottom of the loop so that the next start begins anew.
        auto c = start(k.features);
        EXPECT_EQ(k.call(), k.status) << k.name;
        const auto sent = c->requests();
        if (k.block.empty()) {
            EXPECT_TRUE(sent.empty()) << k.name;
        } else {
            ASSERT_EQ(sent.size(), 1u) << k.name;
            // Only the listed leading bytes are compared; what follows them in the command block
            // is left unchecked.
            for (size_t i = 0; i < k.block.size(); ++i)
                EXPECT_EQ(sent[0].block[i], k.block[i]) << k.name << " byte " << i;
            EXPECT_EQ(sent[0].length, k.length) << k.name;
        }
        QL_API_Finalize();
    }
}

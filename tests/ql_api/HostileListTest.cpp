// Controller answers that rewrite a list's header: the answer fills the caller's whole buffer,
// header included, and claims far more records than the caller has room for. Every list must
// stay within the room the caller gave (the sanitizer builds catch a walk past it) and never
// leave a requested count in the header above the caller's own capacity.

#include "ListHeader.h"
#include "ScriptedController.h"
#include "platform/Bytes.h"
#include "ql_api/ArrayRecords.h"
#include "ql_api/BlockRecords.h"
#include "ql_api/DiskRecords.h"
#include "ql_api/QlApi.h"
#include "ql_api/QlArrayApi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace platform::bytes;
namespace lh = ql::list_header;
namespace ai = ql::adapter_info;

namespace {

constexpr uint16_t kClaimed = 0xFFFF; // records the hostile header says it holds
constexpr uint16_t kRoom = 2;         // records the caller's buffer holds

// Answers every read with records that no mapper drops (all bytes 1) and a header claiming
// kClaimed records requested and returned.
uint8_t hostileAnswer(const uint8_t*, uint8_t* buffer, uint32_t length, uint8_t direction)
{
    if (direction == 0 || !buffer || length < lh::kSize)
        return 0;
    std::memset(buffer + lh::kSize, 1, length - lh::kSize);
    lh::setRequested(buffer, kClaimed);
    lh::setReturned(buffer, kClaimed);
    lh::setNextStart(buffer, lh::kEndOfList);
    return 0;
}

class HostileLists : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedController> controller = std::make_shared<ScriptedController>();

    void start(uint32_t features)
    {
        setU32le(controller->record, ai::kAdvancedFeatures, features);
        controller->setMaxTransferKB(4); // keeps the library's own pages small
        controller->record[ai::kMaxBlock] = 255;
        controller->record[ai::kMaxExpander] = 1;
        controller->record[ai::kMaxPM] = 1;
        setU16le(controller->record, ai::kMaxPD, 255);
        controller->responder = hostileAnswer;
        QL_API_Finalize();
        installScriptedControllers({controller});
        QL_API_Initialize();
    }
    void TearDown() override { QL_API_Finalize(); }
};

struct ListFamily {
    const char* name;
    uint8_t (*call)(uint8_t adapter, uint8_t* list);
    uint16_t recordSize;
};

const ListFamily kFamilies[] = {
    {"disks", QL_PD_GetHDInfo, ql::hd_info::kSize},
    {"disks extended", QL_PD_GetHDInfo_Ext, ql::hd_info::kSize},
    {"expanders", QL_PD_GetExpanderInfo, 132},
    {"port multipliers", QL_PD_GetPMInfo, 80},
    {"free space", QL_PD_GetFreeSpaceInfo, ql::free_space::kSize},
    {"disk settings", QL_PD_GetConfig, ql::hd_config::kSize},
    {"SMART status", QL_PD_GetSmartStatus, 8},
    {"RAID status", QL_PD_GetHDRaidStatus, ql::hd_raid_status::kSize},
    {"background activity", QL_PD_GetBGAStatus, ql::hd_bga_status::kSize},
    {"blocks", QL_BLK_GetInfo, ql::block_info::kSize},
    {"disk blocks", QL_BLK_GetHDBlock, ql::hd_block_info::kSize},
    {"segments", QL_Tandemix_GetSegment, 24},
    {"links", QL_VDHDD_GetLink, 8},
    {"encryption ports", QL_AES_GetPortConfig, ql::aes_port::kSize},
    {"encryption entries", QL_AES_GetEntryConfig, 72},
    {"encryption port info", QL_AES_OnlyGetPortInfo, 8},
    {"encryption entry info", QL_AES_OnlyGetEntryInfo, 8},
    {"virtual disks", QL_LD_GetInfo, ql::ld_info::kSize},
    {"virtual-disk activity", QL_LD_GetStatus, ql::ld_status::kSize},
    {"virtual-disk settings", QL_LD_GetConfig, ql::ld_config::kSize},
    {"disk groups", QL_DG_GetInfo, ql::dg_info::kSize},
    {"disk-group settings", QL_DG_GetConfig, ql::dg_config::kSize},
};

void expectWithinRoom(const ListFamily& family)
{
    SCOPED_TRACE(family.name);
    // Exactly the caller's room on the heap, so a walk past it is a sanitizer error.
    std::vector<uint8_t> list(lh::kSize + static_cast<size_t>(kRoom) * family.recordSize, 0);
    lh::setType(list.data(), lh::kTypeFromStart);
    lh::setRequested(list.data(), kRoom);
    family.call(0, list.data());
    EXPECT_EQ(lh::requested(list.data()), kRoom);
    EXPECT_LE(lh::returned(list.data()), kRoom);
}

TEST_F(HostileLists, EveryListStaysWithinTheCallersRoom)
{
    // Segments (bit 28) and encryption (bit 12) on; the RAID-status list then takes its
    // encrypted path, rebuilt from the disk list.
    start(0x10001000);
    for (const ListFamily& family : kFamilies)
        expectWithinRoom(family);
}

TEST_F(HostileLists, PlainRaidStatusStaysWithinTheCallersRoom)
{
    start(0);
    expectWithinRoom({"RAID status", QL_PD_GetHDRaidStatus, ql::hd_raid_status::kSize});
}

// The library's own page loops walk what the answers return: they must stop at their pages.
TEST_F(HostileLists, InternalPageLoopsStayWithinTheirPages)
{
    start(0x1000);
    EXPECT_FALSE(isMemberDisk(0, 1)); // the listed disks sit on port 1, in no array
    std::vector<uint8_t> summary(16 + 4 * 16, 0);
    setU32le(summary.data(), 0, static_cast<uint32_t>(summary.size()));
    QL_Spare_GetCurrentInfo(0, summary.data());
    EXPECT_LE(u16le(summary.data(), 4), 4);
}

} // namespace

// The library before its first start. It tells "never started" (187) apart from "stopped" (the
// null manager answers 13), and nothing brings the first state back, so this test runs in a
// program of its own: in a process where any other test started the library, it cannot hold.

#include "RequestFrame.h"
#include "ql_api/QlApi.h"
#include "ql_api/QlArrayApi.h"

#include <vector>

#include <gtest/gtest.h>

using namespace ql::status;

namespace {

uint8_t sendTo(uint8_t adapterNo, FrameVariant variant)
{
    return QL_RunFrame(adapterNo, variant, nullptr, [](AdapterData* adapter) {
        const uint8_t block[16] = {0xF0, 0x05};
        return adapter->process(adapter, block, nullptr, 0, 0);
    });
}

}  // namespace

TEST(LibraryFrame, BeforeInitialiseEveryFrameAnswers187)
{
    EXPECT_STREQ(QL_API_Version(), "5.0.0.1079");
    EXPECT_EQ(QL_Adapter_GetCount(), 0);
    uint8_t count = 9;
    _Adapter_Info info[8];
    EXPECT_EQ(QL_Adapter_GetInfo(0, &count, info), kNotInitialized);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(QL_Adapter_GetInfo(255, &count, info), kNotInitialized);
    for (FrameVariant v :
         {FrameVariant::Checked, FrameVariant::Lookup, FrameVariant::Held, FrameVariant::HeldWithIndex})
        EXPECT_EQ(sendTo(0, v), kNotInitialized);
    // The virtual-disk list answers 13 and reports no records; the event fetch leaves the
    // caller's count alone.
    std::vector<uint8_t> list(16 + 312, 0);
    list[1] = 1;
    list[4] = 1;
    list[6] = 5;
    EXPECT_EQ(QL_LD_GetInfo(0, list.data()), kInvalidAdapter);
    EXPECT_EQ(list[6], 0);
    uint8_t delivered = 9;
    _Event_Record events[2];
    EXPECT_EQ(QL_EVT_GetEvent(0, 2, &delivered, events), kNotInitialized);
    EXPECT_EQ(delivered, 9);
    // Finalise and rescan before any start change nothing.
    EXPECT_EQ(QL_API_Finalize(), 0);
    EXPECT_EQ(QL_API_RescanAdapter(), 0);
    EXPECT_EQ(sendTo(0, FrameVariant::Checked), kNotInitialized);
    EXPECT_EQ(QL_API_GetRescanCount(), 0);
}

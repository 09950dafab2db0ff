// The shipped demo machine through the real library: its adapter, disks, arrays and events.
#include "SimController.h"

#include "ql_api/ArrayRecords.h"
#include "ql_api/DiskRecords.h"
#include "ql_api/QlArrayApi.h"

using namespace platform::bytes;
using tw::test::listBuffer;
using tw::test::record;
namespace lh = ql::list_header;

// Starts the library on the machine loaded from the scenario file and reads it as an application
// would: adapter first, then disks, groups, virtual disks, one disk's role and the pending events.
// The scenario has to be loaded before QL_API_Initialize, because the expected counts come from
// it. Each list call gets a buffer whose header says what is wanted, and the records behind it are
// read only after the status has been checked.
TEST(DemoMachine, LibraryListsTheDemoController)
{
    tw::test::SimulatedMachine machine;
    tw::test::ManualClockScope time;
    std::string error;
    ASSERT_TRUE(machine.world().loadScenarioFile(TW_DEMO_MACHINE, &error)) << error;
    ASSERT_EQ(QL_API_Initialize(), 0);
    ASSERT_EQ(QL_Adapter_GetCount(), 1);
    _Adapter_Info info{};
    uint8_t count = 0;
    ASSERT_EQ(QL_Adapter_GetInfo(0, &count, &info), 0);
    EXPECT_EQ(tw::test::text(info.raw + ql::adapter_info::kSerial, 20), "HXV24A000173");

    auto disks = listBuffer(1, 0, 16, ql::hd_info::kSize);
    ASSERT_EQ(QL_PD_GetHDInfo_Ext(0, disks.data()), 0);
    EXPECT_EQ(lh::returned(disks.data()), 8);

    auto groups = listBuffer(1, 0, 8, ql::dg_info::kSize);
    ASSERT_EQ(QL_DG_GetInfo(0, groups.data()), 0);
    // The count is asserted, not just expected, because record() only computes an address: with
    // fewer than two groups the lines below would read untouched buffer space.
    ASSERT_EQ(lh::returned(groups.data()), 2);
    EXPECT_EQ(tw::test::text(record(groups, 0, ql::dg_info::kSize) + ql::dg_info::kName, 16), "Media");
    EXPECT_EQ(record(groups, 0, ql::dg_info::kSize)[ql::dg_info::kRAIDMode], 5);
    EXPECT_EQ(record(groups, 0, ql::dg_info::kSize)[ql::dg_info::kPDCount], 4);
    EXPECT_EQ(tw::test::text(record(groups, 1, ql::dg_info::kSize) + ql::dg_info::kName, 16), "Projects");
    EXPECT_EQ(record(groups, 1, ql::dg_info::kSize)[ql::dg_info::kRAIDMode], 1);

    auto vds = listBuffer(1, 0, 8, ql::ld_info::kSize);
    ASSERT_EQ(QL_LD_GetInfo(0, vds.data()), 0);
    ASSERT_EQ(lh::returned(vds.data()), 2);
    EXPECT_EQ(record(vds, 0, ql::ld_info::kSize)[ql::ld_info::kStatus], ql::ld_info::kFunctional);

    // Type 2 asks for the single disk whose id is in the start field, here 7, so its record is at
    // index 0.
    auto roles = listBuffer(2, 7, 1, ql::hd_raid_status::kSize);
    ASSERT_EQ(QL_PD_GetHDRaidStatus(0, roles.data()), 0);
    EXPECT_EQ(record(roles, 0, ql::hd_raid_status::kSize)[ql::hd_raid_status::kStatus],
              ql::hd_raid_status::kGlobalSpare | ql::hd_raid_status::kFree);

    std::vector<_Event_Record> events(30);
    uint8_t delivered = 0;
    ASSERT_EQ(QL_EVT_GetEvent(0, 30, &delivered, events.data()), 0);
    // Room for 30 records is only an upper limit; four are pending.
    EXPECT_EQ(delivered, 4);
    QL_API_Finalize();
}

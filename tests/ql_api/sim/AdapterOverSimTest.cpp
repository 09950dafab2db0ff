// Adapter settings, OEM blocks and the time synchronisation through the real library over the
// simulated controller.
#include "SimController.h"

#include "ql_api/AdapterRecords.h"

#include <chrono>

using namespace platform::sim;
using namespace platform::bytes;
using tw::test::simShelf;

namespace {

class AdapterOverSim : public tw::test::SimControllerTest {};

_Adapter_OEM_Data oemBlock(uint8_t type, uint8_t value = 0)
{
    _Adapter_OEM_Data block;
    ql::oem::prepare(block.raw);
    block.raw[ql::oem::kType] = type;
    block.raw[ql::oem::kValue] = value;
    return block;
}

TEST_F(AdapterOverSim, SettingsWriteKeepsTheEnclosureAlarmInStep)
{
    start(simShelf(2));
    _Adapter_Config_V2 config{};
    uint8_t count = 0;
    ASSERT_EQ(QL_Adapter_GetConfig(0, &count, &config), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(config.raw[ql::adapter_config::kAlarmStatus], 1);
    EXPECT_EQ(tw::test::text(config.raw + ql::adapter_config::kSerialNo, 20), "SIM0001");
    ASSERT_TRUE(model().settings().oem().alarmOn);

    // The alarm byte already matches the buzzer: the settings go out, no OEM write follows.
    config.raw[ql::adapter_config::kRebuildSpeed] = 80;
    EXPECT_EQ(QL_Adapter_SetConfig(0, &config), 0);
    EXPECT_EQ(requests(0xF0, 0x03).size(), 1u);
    EXPECT_EQ(requests(0xF0, 0x10).size(), 1u); // the buzzer state was asked
    EXPECT_TRUE(requests(0xF0, 0x11).empty());

    // Switching the alarm off reaches the enclosure as the user request "alarm off".
    config.raw[ql::adapter_config::kAlarmStatus] = 0;
    EXPECT_EQ(QL_Adapter_SetConfig(0, &config), 0);
    const auto writes = requests(0xF0, 0x11);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].data[ql::oem::kType], ql::oem::kTypeUserRequest);
    EXPECT_EQ(writes[0].data[ql::oem::kValue], ql::oem::kUserReqAlarmOff);
    EXPECT_FALSE(model().settings().oem().alarmOn);
    // ... and back on with value 5.
    config.raw[ql::adapter_config::kAlarmStatus] = 1;
    EXPECT_EQ(QL_Adapter_SetConfig(0, &config), 0);
    ASSERT_EQ(requests(0xF0, 0x11).size(), 2u);
    EXPECT_EQ(requests(0xF0, 0x11)[1].data[ql::oem::kValue], ql::oem::kUserReqAlarmOn);
    EXPECT_TRUE(model().settings().oem().alarmOn);

    // The controller keeps what was written.
    _Adapter_Config_V2 again{};
    ASSERT_EQ(QL_Adapter_GetConfig(255, &count, &again), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(again.raw[ql::adapter_config::kRebuildSpeed], 80);
}

TEST_F(AdapterOverSim, OemBlocksAreAnsweredByType)
{
    start(simShelf(1));
    model().settings().oem().ringing = true;

    _Adapter_OEM_Data nxp = oemBlock(ql::oem::kTypeNxpVersion);
    ASSERT_EQ(QL_Adapter_Get_OEM_Data(0, &nxp), 0);
    EXPECT_EQ(std::vector<uint8_t>(nxp.raw + 9, nxp.raw + 13), (std::vector<uint8_t>{1, 4, 2, 0}));

    _Adapter_OEM_Data ringing = oemBlock(ql::oem::kTypeBuzzerRinging);
    ASSERT_EQ(QL_Adapter_Get_OEM_Data(0, &ringing), 0);
    EXPECT_EQ(ringing.raw[ql::oem::kValue], 1);
    _Adapter_OEM_Data buzzOff = oemBlock(ql::oem::kTypeUserRequest, ql::oem::kUserReqBuzzOff);
    ASSERT_EQ(QL_Adapter_Set_OEM_Data(0, &buzzOff), 0);
    ASSERT_EQ(QL_Adapter_Get_OEM_Data(0, &ringing), 0);
    EXPECT_EQ(ringing.raw[ql::oem::kValue], 0);

    // A user-request read of low power answers the power state at byte 10, another request the
    // enclosure id; identify is counted.
    _Adapter_OEM_Data power = oemBlock(ql::oem::kTypeUserRequest, 0);
    ASSERT_EQ(QL_Adapter_Get_OEM_Data(0, &power), 0);
    EXPECT_EQ(power.raw[ql::oem::kId], 0);
    _Adapter_OEM_Data id = oemBlock(ql::oem::kTypeUserRequest, ql::oem::kUserReqIdentify);
    ASSERT_EQ(QL_Adapter_Get_OEM_Data(0, &id), 0);
    EXPECT_EQ(id.raw[ql::oem::kId], 1);
    _Adapter_OEM_Data identify = oemBlock(ql::oem::kTypeUserRequest, ql::oem::kUserReqIdentify);
    ASSERT_EQ(QL_Adapter_Set_OEM_Data(0, &identify), 0);
    EXPECT_EQ(model().settings().oem().identifyCount, 1u);

    // Behind the USB bridge the link is USB; identify supported.
    _Adapter_OEM_Info info{};
    ql::oem::prepare(info.raw);
    ASSERT_EQ(QL_Adapter_Get_OEM_Info(0, &info), 0);
    EXPECT_EQ(info.raw[ql::oem::kLinkType], 1);
    EXPECT_EQ(u32le(info.raw, ql::oem::kSupportBits), 0u);

    // The enclosure firmware refuses a block without its tag; its status reaches the caller.
    _Adapter_OEM_Data untagged = oemBlock(ql::oem::kTypeBuzzerStatus);
    untagged.raw[ql::oem::kTag] = 'X';
    EXPECT_EQ(QL_Adapter_Get_OEM_Data(0, &untagged), 7);
    // A length beyond the block is refused by the library before anything is sent.
    const size_t before = requests(0xF0, 0x10).size();
    _Adapter_OEM_Data tooLong = oemBlock(ql::oem::kTypeBuzzerStatus);
    setU16le(tooLong.raw, ql::oem::kLength, 200);
    EXPECT_EQ(QL_Adapter_Get_OEM_Data(0, &tooLong), 7);
    EXPECT_EQ(requests(0xF0, 0x10).size(), before);
}

TEST_F(AdapterOverSim, DriverAttachedEnclosureReportsAThunderboltLink)
{
    start(simShelf(1, QuilletTransport::DriverDext));
    _Adapter_OEM_Info info{};
    ql::oem::prepare(info.raw);
    ASSERT_EQ(QL_Adapter_Get_OEM_Info(0, &info), 0);
    EXPECT_EQ(info.raw[ql::oem::kLinkType], 0);
    // The header sent ahead of the read is not taken for a request of its own.
    _Adapter_OEM_Data identify = oemBlock(ql::oem::kTypeUserRequest, ql::oem::kUserReqIdentify);
    ASSERT_EQ(QL_Adapter_Set_OEM_Data(0, &identify), 0);
    _Adapter_OEM_Data status = oemBlock(ql::oem::kTypeBuzzerStatus);
    ASSERT_EQ(QL_Adapter_Get_OEM_Data(0, &status), 0);
    EXPECT_EQ(status.raw[ql::oem::kValue], 1);
    EXPECT_EQ(model().settings().oem().identifyCount, 1u);
}

TEST_F(AdapterOverSim, TimeSynchronisationPacketSetsTheControllerClock)
{
    setenv("TZ", "UTC", 1);
    time.clock().setNow(platform::Clock::WallTime(std::chrono::seconds(0x67752E40)));
    start(simShelf(1));
    const auto packets = model().timeSyncPackets();
    ASSERT_EQ(packets.size(), 1u);
    const std::vector<uint8_t>& p = packets[0];
    ASSERT_EQ(p.size(), 36u);
    EXPECT_EQ(p[0], 0xA4);
    EXPECT_EQ(p[1], 0x0F);
    EXPECT_EQ(p[9], 0x10);
    EXPECT_EQ(u16le(p.data(), 16), 16);
    EXPECT_EQ(std::vector<uint8_t>(p.begin() + 24, p.begin() + 30),
              (std::vector<uint8_t>{0, 0, 0x75, 0x67, 0x40, 0x2E}));
    EXPECT_EQ(model().timeSync().controllerTime(), 0x67752E40u);

    // A rescan sets it again; a controller that does not ask gets nothing.
    QL_API_RescanAdapter();
    EXPECT_EQ(model().timeSyncPackets().size(), 2u);
    QL_API_Finalize();
    machine.world().reset();
    auto config = simShelf(1);
    config.adapter.advancedFeatures &= ~0x2000u;
    start(config);
    EXPECT_TRUE(model().timeSyncPackets().empty());
}

} // namespace

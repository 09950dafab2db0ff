// Adapter and disk commands over the simulated controller: the adapter settings with the
// enclosure alarm, OEM user requests, rescans, disk settings, disk background activity, media
// patrol and the spare changes.

#include "CommandsOverSim.h"

#include "core/Management.h"
#include "platform/Bytes.h"

#include <algorithm>

using namespace tw::test;
using platform::sim::QuilletEnclosureConfig;
using platform::sim::QuilletOemRequest;
namespace bytes = platform::bytes;

namespace platform::sim {
static bool operator==(const QuilletOemRequest& a, const QuilletOemRequest& b)
{
    return a.type == b.type && a.value == b.value && a.id == b.id && a.force == b.force;
}
} // namespace platform::sim

namespace {

class AdapterDiskCommands : public CommandsOverSim {
protected:
    static uint16_t idOf(const Logged& request) { return bytes::u16le(request.block.data(), 2); }
};

TEST_F(AdapterDiskCommands, OnlyTheAlarmChangesAndTheEnclosureFollows)
{
    start(commandShelf(2, true));
    auto& config = model().settings().config();
    config[0] = 0; // alarm off
    config[2] = 0xA5;
    config[63] = 0x5A;
    model().settings().oem().alarmOn = false;
    const auto asRead = config;
    // The library's own alarm step fails: the command's step puts the enclosure in step.
    controller().injectStatus(0xF0, 0x11, 1, 1);

    EXPECT_EQ(send("<AdapterConfig><AlarmOn>1</AlarmOn></AdapterConfig>"), 0);
    const auto written = requests(0xF0, 0x03);
    ASSERT_EQ(written.size(), 1u);
    std::vector<uint8_t> expected(asRead.begin(), asRead.end());
    expected[0] = 1;
    EXPECT_EQ(written[0].data, expected);
    const auto oemWrites = requests(0xF0, 0x11);
    ASSERT_EQ(oemWrites.size(), 2u);
    EXPECT_EQ(oemWrites[1].data[8], 8); // user request
    EXPECT_EQ(oemWrites[1].data[9], 5); // alarm on
    EXPECT_TRUE(model().settings().oem().alarmOn);

    // In step already: no OEM write at all.
    controller().clearLog();
    EXPECT_EQ(send("<AdapterConfig><SMARTPoll>0</SMARTPoll></AdapterConfig>"), 0);
    EXPECT_TRUE(requests(0xF0, 0x11).empty());
    EXPECT_EQ(model().settings().config()[3], 0);
    EXPECT_EQ(model().settings().config()[0], 1);
}

TEST_F(AdapterDiskCommands, SettingsThatCannotBeReadAreNotWritten)
{
    start(commandShelf(2, true));
    controller().injectStatus(0xF0, 0x02, 1, 1);
    EXPECT_EQ(send("<AdapterConfig><AlarmOn>0</AlarmOn></AdapterConfig>"), 1); // the read's status
    EXPECT_TRUE(requests(0xF0, 0x03).empty());
    EXPECT_TRUE(requests(0xF0, 0x10).empty());
    EXPECT_TRUE(requests(0xF0, 0x11).empty());
    EXPECT_EQ(model().settings().config()[0], 1);
}

TEST_F(AdapterDiskCommands, TextsAreCutTo19CharactersAndTheAllAdaptersIndexIsRefused)
{
    start(commandShelf(2, true));
    EXPECT_EQ(send("<AdapterConfig><Alias>Studio-Rack-Left-Upper-01</Alias><SerialNo>SN</SerialNo></AdapterConfig>"),
              0);
    const auto& config = model().settings().config();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(config.data() + 44)), "Studio-Rack-Left-Up");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(config.data() + 24)), "SN");

    // 255 is every adapter at once to the library: refused before anything is read.
    selectAdapter("255");
    controller().clearLog();
    EXPECT_EQ(send("<AdapterConfig><AlarmOn>0</AlarmOn></AdapterConfig>"), 13);
    EXPECT_TRUE(controller().requestLog().empty());
    selectAdapter("0");
}

TEST_F(AdapterDiskCommands, OemUserRequestsKeepTheirFields)
{
    start(commandShelf(2, true));
    EXPECT_EQ(send("<OEMCommand><OEMID>3</OEMID><OEMType>8</OEMType><OEMValue>2</OEMValue></OEMCommand>"), 0);
    EXPECT_EQ(model().settings().oem().identifyCount, 1u);
    EXPECT_EQ(send("<OEMCommand><OEMValue>10</OEMValue></OEMCommand>"), 0);
    EXPECT_EQ(send("<OEMCommand><Force>1</Force><OEMValue>1</OEMValue></OEMCommand>"), 0);
    const std::vector<QuilletOemRequest> expected = {{8, 2, 3, 0}, {8, 10, 3, 0}, {8, 1, 3, 1}};
    EXPECT_EQ(model().settings().oemWrites(), expected);
    // The enclosure's refusal passes through.
    EXPECT_EQ(send("<OEMCommand><OEMValue>77</OEMValue></OEMCommand>"), 7);
}

TEST_F(AdapterDiskCommands, RescanDropsTheEnclosureVersionsOfIndexesThatAreGone)
{
    start(commandShelf(2, true));
    auto second = machine.plug(platform::sim::QuilletTransport::MailboxAtapi, "SECOND");
    QL_API_RescanAdapter();
    ASSERT_EQ(QL_Adapter_GetCount(), 2);
    management.nxpVersionValid.fill(true);
    for (auto& serial : management.nxpVersionSerial())
        serial.fill('S');

    second->unplug();
    EXPECT_EQ(send("<Rescan/>"), 0);
    EXPECT_EQ(QL_Adapter_GetCount(), 1);
    EXPECT_TRUE(management.nxpVersionValid[0]);
    EXPECT_EQ(management.nxpVersionSerial()[0][0], 'S');
    for (size_t slot = 1; slot < Management::kMaxAdapters; ++slot) {
        EXPECT_FALSE(management.nxpVersionValid[slot]) << slot;
        EXPECT_EQ(management.nxpVersionSerial()[slot][0], 0) << slot;
    }
    management.nxpVersionValid.fill(false);
    // The adapter left is answered with its version read afresh.
    EXPECT_TRUE(has(single("Adapter", "0"), "<NXPVersion>1.4.2.0</NXPVersion>"));
}

TEST_F(AdapterDiskCommands, DiskSettingsAreWrittenBackWithTheChange)
{
    start(commandShelf(3, true));
    EXPECT_EQ(send("<PDConfig><ID>1</ID><PDCache>0</PDCache></PDConfig>"), 0);
    auto written = requests(0xF3, 0x04);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(idOf(written[0]), 1);
    EXPECT_EQ(written[0].data, (std::vector<uint8_t>{0, 0, 0, 3, 0, 0, 1, 0}));
    EXPECT_EQ(model().disk(1)->writeCache, 0);
    // Without the field the disk keeps the controller's current value, not the last request's.
    EXPECT_EQ(send("<PDConfig><ID>2</ID></PDConfig>"), 0);
    EXPECT_EQ(model().disk(2)->writeCache, 1);
    // A disk the controller does not list.
    controller().clearLog();
    EXPECT_EQ(send("<PDConfig><ID>9</ID><PDCache>0</PDCache></PDConfig>"), 9);
    EXPECT_TRUE(requests(0xF3, 0x04).empty());
}

TEST_F(AdapterDiskCommands, DiskBackgroundActivityAndMediaPatrol)
{
    start(commandShelf(3, true));
    EXPECT_EQ(send("<MediaPatrolPD><ID>2</ID></MediaPatrolPD>"), 0);
    // Refused by the controller the second time, and still sent.
    EXPECT_NE(send("<MediaPatrolPD><ID>2</ID></MediaPatrolPD>"), 0);
    EXPECT_EQ(requests(0xF1, 0x18).size(), 2u);

    EXPECT_EQ(send("<PDBGAControl><BGAControl>2</BGAControl><PDID>2</PDID></PDBGAControl>"), 0);
    EXPECT_EQ(model().disk(2)->activity.state, 3);
    EXPECT_EQ(send("<PDBGAControl><BGAControl>3</BGAControl><PDID>2</PDID></PDBGAControl>"), 0);
    EXPECT_EQ(model().disk(2)->activity.state, 1);
    // The action is kept; restart is refused by the library without a request.
    controller().clearLog();
    EXPECT_EQ(send("<PDBGAControl><PDID>2</PDID></PDBGAControl>"), 0);
    ASSERT_EQ(requests(0xF1, 0x1D).size(), 1u);
    EXPECT_EQ(requests(0xF1, 0x1D)[0].block[4], 3);
    EXPECT_EQ(send("<PDBGAControl><BGAControl>1</BGAControl><PDID>2</PDID></PDBGAControl>"), 153);
    EXPECT_EQ(requests(0xF1, 0x1D).size(), 1u);
}

TEST_F(AdapterDiskCommands, SparesComeAndGo)
{
    start(commandShelf(4, true));
    EXPECT_EQ(send("<SparePD><DiskID>0</DiskID></SparePD>"), 0);
    EXPECT_EQ(send("<SparePD><DiskID>3</DiskID></SparePD>"), 0);
    EXPECT_TRUE(model().disk(3)->globalSpare);
    EXPECT_EQ(send("<FreePD><DiskID>3</DiskID></FreePD>"), 0);
    EXPECT_FALSE(model().disk(3)->globalSpare);
    // "SparePD" keeps its disk; "FreePD" starts from disk 0 every time.
    EXPECT_EQ(send("<SparePD/>"), 0);
    EXPECT_TRUE(model().disk(3)->globalSpare);
    // An "ID" is no field of "FreePD": without "DiskID" it frees disk 0.
    EXPECT_EQ(send("<FreePD><ID>3</ID></FreePD>"), 0);
    EXPECT_FALSE(model().disk(0)->globalSpare);
    EXPECT_TRUE(model().disk(3)->globalSpare);

    controller().clearLog();
    EXPECT_EQ(send("<SetPDFree><ID>3</ID></SetPDFree>"), 0);
    ASSERT_EQ(requests(0xF1, 0x0D).size(), 1u);
    EXPECT_EQ(idOf(requests(0xF1, 0x0D)[0]), 3);
    EXPECT_EQ(requests(0xF1, 0x0D)[0].block[4], 1);
    EXPECT_FALSE(model().disk(3)->isSpare());
}

} // namespace

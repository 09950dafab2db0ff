// The bridge over the simulated controller model of the shipped demo machine, from the exported
// functions down to the bytes: every answer byte for byte, the controller exchanges each call
// makes, and the event poll as the program makes it.

#include "DemoMachineOverBridge.h"
#include "qlbridge/QlBridge.h"

#include "ql_api/QlApi.h"
#include "sim/World.h"
#include "sim/devices/quillet/QuilletEnclosure.h"
#include "sim/devices/quillet/QuilletModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

using namespace platform::sim;

namespace {

class BridgeOverSim : public tw::test::DemoMachineOverBridge {
protected:
    size_t exchanges() const { return enclosure->controller().requestCount(); }

    static std::string single(const char* cls, const char* id, bool* result = nullptr)
    {
        char* out = nullptr;
        const bool ok = getSingleInfo(cls, id, &out);
        if (result)
            *result = ok;
        return out ? out : "(none)";
    }
    static std::string list(const char* cls)
    {
        char* out = nullptr;
        getArrayInfo(cls, &out);
        return out ? out : "(none)";
    }
    static std::string events()
    {
        char* out = nullptr;
        getEvent(&out);
        return out ? out : "(none)";
    }
};

TEST_F(BridgeOverSim, AdapterAndBuzzer)
{
    EXPECT_EQ(
        list("Adapter"),
        "<Adapters><Adapter><Alias></Alias><ID>0</ID><MaxPD>8</MaxPD><SubDevice>4</SubDevice></Adapter></Adapters>");
    bool result = false;
    EXPECT_EQ(single("Adapter", "0", &result),
              "<Adapter><AdapterLinkType>1</AdapterLinkType><AlarmStatus>1</AlarmStatus><Alias></Alias>"
              "<AutoRebuild>1</AutoRebuild><Bootloader>1.0.0.7</Bootloader><CopyBack>0</CopyBack>"
              "<Device>25376</Device><DiskCheckSpeed>50</DiskCheckSpeed><Driver>1.11.20.0</Driver>"
              "<Firmware>3.2.0.41</Firmware><ID>0</ID><InitSpeed>50</InitSpeed><MaxPD>8</MaxPD>"
              "<MaxParityDisks>2</MaxParityDisks><MigrateSpeed>50</MigrateSpeed><NXPVersion>1.4.2.0</NXPVersion>"
              "<PortCount>8</PortCount><RebuildSpeed>50</RebuildSpeed><Revision>1</Revision><SMARTPoll>1</SMARTPoll>"
              "<Serial>HXV24A000173</Serial><SubDevice>4</SubDevice><SubVendor>7546</SubVendor>"
              "<SupportIdentify>1</SupportIdentify><SupportRAIDMode><RAID>0</RAID><RAID>1</RAID><RAID>5</RAID>"
              "<RAID>6</RAID><RAID>16</RAID><RAID>80</RAID><RAID>96</RAID></SupportRAIDMode><SupportStripeSize>"
              "<StripeSize>16</StripeSize><StripeSize>32</StripeSize><StripeSize>64</StripeSize>"
              "<StripeSize>128</StripeSize><StripeSize>256</StripeSize><StripeSize>512</StripeSize>"
              "<StripeSize>1024</StripeSize></SupportStripeSize><SyncSpeed>50</SyncSpeed><Vendor>7546</Vendor>"
              "</Adapter>");
    EXPECT_TRUE(result);
    EXPECT_EQ(single("Buzzer", "0", &result), "<Buzzer><RingStatus>0</RingStatus></Buzzer>");
    EXPECT_TRUE(result);
    EXPECT_EQ(list("Buzzer"), "<Buzzers><Buzzer><AdapterID>0</AdapterID><RingStatus>0</RingStatus></Buzzer></Buzzers>");
}

TEST_F(BridgeOverSim, DisksAndArrays)
{
    EXPECT_EQ(list("PD"), "<PDs><PD><ID>1</ID><PDStatus>2</PDStatus><Size>3907018584</Size></PD>"
                          "<PD><ID>2</ID><PDStatus>2</PDStatus><Size>3907018584</Size></PD>"
                          "<PD><ID>3</ID><PDStatus>2</PDStatus><Size>3907018584</Size></PD>"
                          "<PD><ID>4</ID><PDStatus>2</PDStatus><Size>3907018584</Size></PD>"
                          "<PD><ID>5</ID><PDStatus>2</PDStatus><Size>1953514584</Size></PD>"
                          "<PD><ID>6</ID><PDStatus>2</PDStatus><Size>1953514584</Size></PD>"
                          "<PD><ID>7</ID><PDStatus>5</PDStatus><Size>3907018584</Size></PD>"
                          "<PD><ID>8</ID><PDStatus>1</PDStatus><Size>3907018584</Size></PD></PDs>");
    EXPECT_EQ(list("PackageVD"),
              "<PackageVDs><PackageVD><BGAPercentage>0</BGAPercentage><BGAStatus>0</BGAStatus><ID>0</ID>"
              "<Name>Media</Name><PDCount>4</PDCount><RAID>5</RAID><Size>11721052680</Size><VDBGAType>0</VDBGAType>"
              "<VDStatus>15</VDStatus></PackageVD><PackageVD><BGAPercentage>0</BGAPercentage><BGAStatus>0</BGAStatus>"
              "<ID>1</ID><Name>Projects</Name><PDCount>2</PDCount><RAID>1</RAID><Size>1953513560</Size>"
              "<VDBGAType>0</VDBGAType><VDStatus>15</VDStatus></PackageVD></PackageVDs>");
    bool result = false;
    EXPECT_EQ(single("PackageVD", "0", &result),
              "<PackageVD><Available>0</Available><BGAPercentage>0</BGAPercentage><BGAStatus>0</BGAStatus>"
              "<DiskBlock>512</DiskBlock><Disks><ID>1</ID><ID>2</ID><ID>3</ID><ID>4</ID></Disks><ID>0</ID>"
              "<Name>Media</Name><PDCache>1</PDCache><PDCount>4</PDCount><RAID>5</RAID><Size>11721052680</Size>"
              "<StripeSize>64</StripeSize><Used>11721052680</Used><VDBGAType>0</VDBGAType><VDCache>0</VDCache>"
              "<VDStatus>15</VDStatus></PackageVD>");
    EXPECT_TRUE(result);
    // RAID 5 of four 4 TB disks and RAID 1 of two 2 TB disks: a parity disk's share, a mirror, and
    // what the controller keeps back on each disk.
    EXPECT_EQ(list("VDDistribution"),
              "<VDDistributions><VDDistribution><Available>11721052680</Available><Backup>3907017560</Backup>"
              "<ID>0</ID><Unused>4096</Unused></VDDistribution><VDDistribution><Available>1953513560</Available>"
              "<Backup>1953513560</Backup><ID>1</ID><Unused>2048</Unused></VDDistribution></VDDistributions>");
    EXPECT_EQ(single("VDDistribution", "1", &result),
              "<VDDistribution><Available>1953513560</Available><Backup>1953513560</Backup><ID>1</ID>"
              "<Unused>2048</Unused></VDDistribution>");
}

TEST_F(BridgeOverSim, DiskWithSmart)
{
    bool result = false;
    EXPECT_EQ(single("PD", "7", &result),
              "<PD><AdapterID>0</AdapterID><BGAPercentage>0</BGAPercentage><BGAStatus>0</BGAStatus>"
              "<CurrentSpeed>3</CurrentSpeed><DeviceType>0</DeviceType><Feature>233</Feature><Firmware>QL01</Firmware>"
              "<ID>7</ID><Model>QLT Archive 4000</Model><PDBGAType>0</PDBGAType><PDSMART>1</PDSMART>"
              "<PDStatus>5</PDStatus><ParentDeviceType>0</ParentDeviceType><ParentID>0</ParentID>"
              "<ParentPort>7</ParentPort><SMARTAttributeName><AttributeName>Read Error Rate    </AttributeName>"
              "<AttributeName>Reallocated Sectors </AttributeName><AttributeName>Spin-Up Time       </AttributeName>"
              "<AttributeName>Power-On Hours Count</AttributeName><AttributeName>Power Cycle Count   </AttributeName>"
              "<AttributeName>HDA temperature     </AttributeName><AttributeName>Current pending     </AttributeName>"
              "</SMARTAttributeName><SMARTCurrentValue><CurrentValue>100</CurrentValue><CurrentValue>100</CurrentValue>"
              "<CurrentValue>97</CurrentValue><CurrentValue>98</CurrentValue><CurrentValue>100</CurrentValue>"
              "<CurrentValue>64</CurrentValue><CurrentValue>100</CurrentValue></SMARTCurrentValue><SMARTID><ID>1</ID>"
              "<ID>5</ID><ID>3</ID><ID>9</ID><ID>12</ID><ID>194</ID><ID>197</ID></SMARTID><SMARTRawValue0>"
              "<RawValue0>0</RawValue0><RawValue0>0</RawValue0><RawValue0>80</RawValue0><RawValue0>179</RawValue0>"
              "<RawValue0>47</RawValue0><RawValue0>36</RawValue0><RawValue0>0</RawValue0></SMARTRawValue0>"
              "<SMARTRawValue1><RawValue1>0</RawValue1><RawValue1>0</RawValue1><RawValue1>20</RawValue1>"
              "<RawValue1>5</RawValue1><RawValue1>0</RawValue1><RawValue1>0</RawValue1><RawValue1>0</RawValue1>"
              "</SMARTRawValue1><SMARTStatus>79</SMARTStatus><SMARTStatusFlags><StatusFlags>0</"
              "StatusFlags><StatusFlags>0</StatusFlags>"
              "<StatusFlags>0</StatusFlags><StatusFlags>0</StatusFlags><StatusFlags>0</StatusFlags>"
              "<StatusFlags>0</StatusFlags><StatusFlags>0</StatusFlags></SMARTStatusFlags><SMARTThresholdValue>"
              "<ThresholdValue>6</ThresholdValue><ThresholdValue>10</ThresholdValue><ThresholdValue>21</ThresholdValue>"
              "<ThresholdValue>0</ThresholdValue><ThresholdValue>0</ThresholdValue><ThresholdValue>0</ThresholdValue>"
              "<ThresholdValue>0</ThresholdValue></SMARTThresholdValue><SMARTWorstValue><WorstValue>100</WorstValue>"
              "<WorstValue>100</WorstValue><WorstValue>96</WorstValue><WorstValue>98</WorstValue>"
              "<WorstValue>100</WorstValue><WorstValue>52</WorstValue><WorstValue>100</WorstValue></SMARTWorstValue>"
              "<Serial>QA4K00000105</Serial><Size>3907018584</Size></PD>");
    EXPECT_TRUE(result);

    // A disk past its thresholds answers the read with no attribute: its answer to the status
    // request is what tells it from a disk that keeps none.
    ASSERT_TRUE(enclosure->model().setSmartExceeded(7, true));
    const std::string failing = single("PD", "7", &result);
    EXPECT_TRUE(result);
    EXPECT_NE(failing.find("<PDSMART>1</PDSMART>"), std::string::npos) << failing;
    EXPECT_NE(failing.find("<SMARTStatus>44</SMARTStatus>"), std::string::npos) << failing;
    EXPECT_EQ(failing.find("<ID>1</ID>"), std::string::npos) << "no attribute: " << failing;
}

TEST_F(BridgeOverSim, EventsArePassedOnOnce)
{
    // The demo's four pending events, numbered from 1 as by a controller just started.
    EXPECT_EQ(events(),
              "<Events><Event><AdapterID>0</AdapterID><Class>0</Class><Code>17</Code><DeviceID>0</DeviceID>"
              "<Index>1</Index><Serial>HXV24A000173</Serial><Severity>2</Severity><TimeStamp>1767225600</TimeStamp>"
              "</Event><Event><AdapterID>0</AdapterID><Class>2</Class><Code>1</Code><DeviceID>8</DeviceID>"
              "<Index>2</Index><Serial>HXV24A000173</Serial><Severity>2</Severity><TimeStamp>1767225600</TimeStamp>"
              "</Event><Event><AdapterID>0</AdapterID><Class>1</Class><Code>25</Code><DeviceID>0</DeviceID>"
              "<Index>3</Index><Name>Media</Name><Params><Param>0</Param><Param>0</Param><Param>0</Param>"
              "<Param>0</Param></Params><Serial>HXV24A000173</Serial><Severity>2</Severity>"
              "<TimeStamp>1767225600</TimeStamp></Event><Event><AdapterID>0</AdapterID><Class>2</Class>"
              "<Code>9</Code><DeviceID>7</DeviceID><Index>4</Index><Serial>HXV24A000173</Serial>"
              "<Severity>2</Severity><TimeStamp>1767225600</TimeStamp></Event></Events>");
    EXPECT_EQ(events(), "<Events />");

    // More than a batch of 30 pending, a class 13 among them: all in one poll, in order.
    QuilletModel& model = enclosure->model();
    std::vector<uint32_t> expected;
    for (int n = 0; n < 40; ++n) {
        QuilletEvent event;
        event.eventClass = n == 7 ? 13 : 2;
        event.code = 9;
        event.device = static_cast<uint16_t>(n % 8);
        const uint32_t sequence = model.injectEvent(event);
        if (n != 7)
            expected.push_back(sequence);
    }
    const std::string answer = events();
    std::vector<uint32_t> indexes;
    for (size_t at = answer.find("<Index>"); at != std::string::npos; at = answer.find("<Index>", at + 1))
        indexes.push_back(static_cast<uint32_t>(std::stoul(answer.substr(at + 7))));
    EXPECT_EQ(indexes, expected);
    EXPECT_EQ(answer.find("<Class>13</Class>"), std::string::npos);
    EXPECT_EQ(model.pendingEvents(), 0u);
    EXPECT_EQ(events(), "<Events />");
}

TEST_F(BridgeOverSim, ExchangesPerCall)
{
    struct Call {
        const char* what;
        std::function<void()> run;
        size_t exchanges;
    };
    // The library answers the adapter record from its own copy; a list costs its pages plus
    // the final call; a lookup in the page costs nothing.
    const std::vector<Call> calls = {
        {"Adapter list: one settings read per adapter", [] { list("Adapter"); }, 1},
        {"Adapter: settings, enclosure version, OEM information", [] { single("Adapter", "0"); }, 3},
        {"Adapter again: the enclosure version is kept", [] { single("Adapter", "0"); }, 2},
        {"Buzzer", [] { single("Buzzer", "0"); }, 1},
        {"PackageVD list: group page, final call, virtual-disk page", [] { list("PackageVD"); }, 3},
        {"PackageVD: group, virtual disk, group settings", [] { single("PackageVD", "0"); }, 3},
        {"VDDistribution list: groups, virtual disks, a disk page per group", [] { list("VDDistribution"); }, 5},
        {"VDDistribution: group, virtual disk, disk page", [] { single("VDDistribution", "1"); }, 3},
        {"PD list", [] { list("PD"); }, 18},
        {"PD with SMART", [] { single("PD", "6"); }, 12},
        {"Events: the pending ones, then an empty fetch", [] { events(); }, 3},
        {"Events without news: one fetch", [] { events(); }, 1},
    };
    for (const auto& call : calls) {
        SCOPED_TRACE(call.what);
        const size_t before = exchanges();
        call.run();
        EXPECT_EQ(exchanges() - before, call.exchanges);
    }
}

TEST_F(BridgeOverSim, AControllerClaimingAHugeTransferReadsAsAnyOther)
{
    // Every answer and every exchange count of the demo machine, read again from the same machine
    // whose adapter record claims 65,535 KiB transfers (64 MiB buffers per reader, pages no
    // transport carries, if the claim were taken as it stands).
    const auto readAll = [this] {
        std::vector<std::pair<std::string, size_t>> answers;
        const auto note = [&](const std::function<std::string()>& call) {
            const size_t before = exchanges();
            // The call before the count: the arguments of one call are evaluated in no fixed order.
            std::string answer = call();
            answers.emplace_back(std::move(answer), exchanges() - before);
        };
        note([] { return list("Adapter"); });
        note([] { return single("Adapter", "0"); });
        note([] { return list("PD"); });
        note([] { return single("PD", "6"); });
        note([] { return list("PackageVD"); });
        note([] { return single("PackageVD", "0"); });
        note([] { return list("VDDistribution"); });
        return answers;
    };
    // The bridge keeps the enclosure version of a controller by its serial, which the machine read
    // again keeps: both readings are made with it kept.
    readAll();
    const auto normal = readAll();
    ASSERT_EQ(normal[1].second, 2u) << "the adapter record with the enclosure version kept";

    std::ifstream file(TW_DEMO_MACHINE);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t at = text.find("\"maxTransferKB\": 64,");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::strlen("\"maxTransferKB\": 64,"), "\"maxTransferKB\": 65535,");
    enclosure.reset();
    std::string error;
    ASSERT_TRUE(machine.world().loadScenarioText(text, &error)) << error;
    QL_API_RescanAdapter();
    ASSERT_EQ(QL_Adapter_GetCount(), 1);
    enclosure = QuilletEnclosure::plugged().front();
    EXPECT_EQ(readAll(), normal);
}

// The name of a deleted array travels in its event: nothing can read it from the device any more.
// Behind its USB bridge the enclosure shows the computer the array holding disk 1 as a drive of the
// bridge, with its volume; an array the controller makes comes blank, for the program to format,
// and a deleted one goes.
TEST_F(BridgeOverSim, TheComputerSeesTheArrayHoldingDisk1AsADriveOfTheBridge)
{
    auto listing = [](const std::string& drive) { return World::instance().drives().listing(drive); };
    const auto drives = enclosure->hostDrives();
    ASSERT_EQ(drives.size(), 1u) << "Media; Projects lies beyond the USB link";
    EXPECT_NE(listing(drives[0]).find("Apple_HFS Media"), std::string::npos) << listing(drives[0]);

    ASSERT_EQ(sendCommand("<DeletePackageVD><DeleteMBR>1</DeleteMBR><ID>0</ID></DeletePackageVD>"), 0);
    EXPECT_TRUE(enclosure->hostDrives().empty());
    EXPECT_EQ(listing(drives[0]), "") << "unplugged";

    ASSERT_EQ(sendCommand("<CreatePackageVD><Disks><ID>1</ID><ID>2</ID><ID>3</ID></Disks><InitType>2</InitType>"
                          "<Name>Fresh</Name><ParityNumber>1</ParityNumber><PDCache>1</PDCache><RAID>5</RAID>"
                          "<RoundingScheme>1</RoundingScheme><Spare>0</Spare><SpareDiskID>0</SpareDiskID>"
                          "<StripeSize>64</StripeSize></CreatePackageVD>"),
              0);
    const auto made = enclosure->hostDrives();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NE(listing(made[0]), "");
    EXPECT_EQ(listing(made[0]).find("Apple_HFS"), std::string::npos) << "blank: " << listing(made[0]);
}

TEST_F(BridgeOverSim, ADeletedArrayIsNamedByItsEvent)
{
    events();
    ASSERT_EQ(sendCommand("<DeletePackageVD><DeleteMBR>1</DeleteMBR><ID>1</ID></DeletePackageVD>"), 0);
    const std::string answer = events();
    const size_t deleted = answer.find("<Class>1</Class><Code>3</Code><DeviceID>1</DeviceID>");
    ASSERT_NE(deleted, std::string::npos) << answer;
    EXPECT_EQ(answer.find("<Name>Projects</Name>", deleted), answer.find("<Name>", deleted)) << answer;
    EXPECT_NE(answer.find("<Name>Projects</Name>", deleted), std::string::npos) << answer;
}

// The controller's background jobs move with the machine's clock: each step of 10 % is announced,
// a paused job stands still, and the job ends with its completion event.
TEST_F(BridgeOverSim, AConsistencyCheckRunsWithTheClock)
{
    events();
    ASSERT_EQ(sendCommand("<CheckPackageVD><CheckType>0</CheckType><ID>0</ID></CheckPackageVD>"), 0);
    auto percent = [] {
        const std::string media = single("PackageVD", "0");
        const size_t at = media.find("<BGAPercentage>");
        return at == std::string::npos ? -1 : std::stoi(media.substr(at + 15));
    };
    EXPECT_EQ(percent(), 0);
    EXPECT_NE(events().find("<Code>20</Code>"), std::string::npos) << "started";

    // The demo controller runs a job at 30 % a minute: 10 s is 5 %, short of the first step.
    time.clock().advance(std::chrono::seconds(10));
    EXPECT_EQ(percent(), 5);
    std::string answer = events();
    EXPECT_EQ(answer.find("<Code>26</Code>"), std::string::npos) << "no step reached yet: " << answer;
    // Many short looks lose nothing of the time between them, and 10 % is announced.
    for (int look = 0; look < 100; ++look) {
        time.clock().advance(std::chrono::milliseconds(100));
        percent();
    }
    EXPECT_EQ(percent(), 10);
    answer = events();
    EXPECT_NE(answer.find("<Code>26</Code><DeviceID>0</DeviceID><Index>"), std::string::npos) << answer;
    EXPECT_NE(answer.find("<Params><Param>10</Param>"), std::string::npos) << answer;

    ASSERT_EQ(sendCommand("<PackageVDBGAControl><BGAControl>2</BGAControl><PackageVDID>0</PackageVDID>"
                          "</PackageVDBGAControl>"),
              0);
    time.clock().advance(std::chrono::minutes(10));
    EXPECT_EQ(percent(), 10) << "a paused job stands still";
    ASSERT_EQ(sendCommand("<PackageVDBGAControl><BGAControl>3</BGAControl><PackageVDID>0</PackageVDID>"
                          "</PackageVDBGAControl>"),
              0);
    events();
    time.clock().advance(std::chrono::minutes(2));
    EXPECT_EQ(percent(), 70);
    time.clock().advance(std::chrono::minutes(1));
    answer = events();
    EXPECT_NE(answer.find("<Code>25</Code><DeviceID>0</DeviceID>"), std::string::npos) << "completed: " << answer;
    EXPECT_NE(single("PackageVD", "0").find("<VDBGAType>0</VDBGAType>"), std::string::npos);
    time.clock().advance(std::chrono::minutes(3));
    EXPECT_EQ(events(), "<Events />") << "a finished job says nothing more";

    // A machine whose jobs do not move by themselves.
    enclosure->model().setActivityRate(0);
    ASSERT_EQ(sendCommand("<CheckPackageVD><CheckType>1</CheckType><ID>0</ID></CheckPackageVD>"), 0);
    time.clock().advance(std::chrono::hours(1));
    EXPECT_EQ(percent(), 0);
}

TEST_F(BridgeOverSim, TheFiveSecondPoll)
{
    // As the program polls: the adapter list refreshed (a rescan, then the list), then events.
    events();
    for (int poll = 0; poll < 3; ++poll) {
        QL_API_RescanAdapter();
        EXPECT_EQ(list("Adapter").rfind("<Adapters><Adapter>", 0), 0u);
        EXPECT_EQ(events(), "<Events />");
    }
    QuilletEvent event;
    event.eventClass = 2;
    event.code = 9;
    event.device = 3;
    enclosure->model().injectEvent(event);
    QL_API_RescanAdapter();
    list("Adapter");
    EXPECT_NE(events().find("<DeviceID>3</DeviceID>"), std::string::npos);
}

} // namespace

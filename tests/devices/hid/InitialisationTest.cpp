// Construction of the adapter over a simulated enclosure: the initial negotiation, the API
// version exchange and the claims made once.

#include "HidFamilyFixture.h"
#include "devices/hid/HIDLegendIdentity.h"

using namespace tw::test;
using Adapter = Kelvor::AbstractHIDLegendAdapterPrivate;

namespace {

// An override has to be set between plug() and open(): the adapter reads its description while it
// is constructed, and plugging again replaces the enclosure that holds the override.
class HidInitialisationTest : public HidFamilyTest {
protected:
    /** The enclosure answers GET `function` `args` with `data`. */
    void answer(uint8_t function, Bytes args, Bytes data) { enclosure->overrideAnswer(get(function, args), data); }
};

// The answer carries no major number of its own: a matching signature gives 2, and the two bytes
// after it are the minor and patch numbers, so apiAnswer(9, 1) is read as 2.9.1.
Bytes apiAnswer(uint8_t minor, uint8_t patch)
{
    const auto& signature = Kelvor::HIDLegendIdentity::kApiVersionSignature;
    Bytes bytes(signature.begin(), signature.end());
    bytes.push_back(minor);
    bytes.push_back(patch);
    return bytes;
}

TEST_F(HidInitialisationTest, ANewAdapterNegotiatesAndReadsTheEnclosuresDescription)
{
    plug();
    const auto& a = open();
    EXPECT_EQ(a.apiVersion.major, 2);
    EXPECT_EQ(a.apiVersion.minor, 3);
    EXPECT_EQ(a.apiVersion.patch, 7);
    const Kelvor::DeviceInfoTypeASM info = a.deviceInfo;
    EXPECT_EQ(info.hddCount, 2);
    EXPECT_EQ(info.fanCount, 1);
    EXPECT_EQ(info.temperatureSensorCount, 2);
    EXPECT_EQ(info.interfaceType, 2);
    EXPECT_EQ(info.capabilities, 0x3E);
    EXPECT_EQ(info.portCount, 1);
    EXPECT_EQ(a.fwVersion, "1.04.2");
    EXPECT_EQ(a.functionCapability.ledManagement, 0x04);
    // Bits 0 to 8, one for each of the nine event classes subscribed in the loop below; the mask
    // kept by the enclosure has to match.
    EXPECT_EQ(a.functionCapability.eventSubscriptionAndUserRequest, 0x01FF);
    EXPECT_TRUE(a.ledCommandVersion.valid);
    EXPECT_EQ(a.getDeviceSerial(), "KLV00000000000A1");
    // Construction alone does not end the initialisation: the flag stays set until the cache is
    // prepared or a test calls finishInitialization().
    EXPECT_TRUE(a.isInitializing());
    EXPECT_EQ(enclosure->firmware([](auto& f) { return f.subscriptions(); }), 0x01FF);

    // The order of the negotiation, then the claims.
    const auto reports = enclosure->reports();
    ASSERT_FALSE(reports.empty());
    // The length byte counts itself and the type, so 2 means a chunk without payload. It shows up
    // in the raw reports but not in the requests compared below.
    EXPECT_EQ(reports.front().bytes[0], 2); // the transport reset chunk comes first
    EXPECT_EQ(reports.front().bytes[1], 5);
    std::vector<Bytes> expected{set(8, {2, 0})};
    for (uint8_t eventClass = 0; eventClass < 9; ++eventClass)
        expected.push_back(set(8, {1, eventClass, 1}));
    // The whole log is compared, so an added, lost or reordered request fails here. GET 1 with {3}
    // is expected twice, before and after those with {1} and {2}.
    expected.insert(expected.end(), {get(8, {1}), get(1, {3}), get(1, {1}), get(1, {2}), get(1, {3}), get(1, {5}),
                                     get(7), get(9, {0}), get(9, {1}), get(9, {4}), get(2, {1, 6, 0})});
    EXPECT_EQ(enclosure->requests(), expected);
}

TEST_F(HidInitialisationTest, TheApiVersionNeedsTheSignature)
{
    // Every byte of the signature counts, the first and the eighth alike.
    for (size_t at : {0, 7}) {
        Bytes wrong = apiAnswer(3, 7);
        // Flipping all eight bits guarantees a byte that differs from the signature's, whatever
        // its value is.
        wrong[at] ^= 0xFF;
        plug().overrideApiAnswer(wrong);
        EXPECT_EQ(open().apiVersion.major, 0) << "byte " << at;
    }

    plug().overrideApiAnswer(apiAnswer(9, 1));
    const auto version = open().apiVersion;
    EXPECT_EQ(version.major, 2);
    EXPECT_EQ(version.minor, 9);
    EXPECT_EQ(version.patch, 1);

    Bytes shortAnswer = apiAnswer(3, 7);
    // Only the patch byte is gone, yet the answer is refused as a whole: the major number is 0,
    // not 2 with a patch left at zero.
    shortAnswer.pop_back();
    plug().overrideApiAnswer(shortAnswer);
    EXPECT_EQ(open().apiVersion.major, 0);
}

TEST_F(HidInitialisationTest, ShortOrOddDescriptionsGiveTheirEmptyValues)
{
    plug();
    // Each value is taken by position: byte 5 holds 5 and byte 6 the interface type 6. Byte 7 is
    // 0xBE, 1011 1110 in binary, and becomes 0x3E without its top bit. No ninth byte follows, so
    // the port count is 0.
    answer(1, {1}, {11, 1, 2, 3, 4, 5, 6, 0xBE}); // eight bytes
    // The run "cedar-DC2-" occurs three times, twice back to back and once at the end. Each
    // occurrence is cut out, which leaves X, Y and the dot.
    answer(1, {2}, Bytes{'X', 'c', 'e', 'd', 'a', 'r', '-', 'D', 'C', '2', '-', 'c', 'e', 'd', 'a', 'r', '-',
                         'D', 'C', '2', '-', 'Y', '.', 'c', 'e', 'd', 'a', 'r', '-', 'D', 'C', '2', '-'});
    // With 0xFF throughout, a field filled from this refused answer would show up as something
    // other than 0.
    answer(1, {3}, Bytes(14, 0xFF));
    // One character less than the sixteen of the serial in the first test, so the serial reads as
    // empty instead of being cut short.
    answer(7, {}, Bytes(15, 'S'));
    const auto& a = open();
    const auto info = a.deviceInfo;
    EXPECT_EQ(info.hardwareType, 11);
    EXPECT_EQ(info.byte5, 5);
    EXPECT_EQ(info.interfaceType, 6);
    EXPECT_EQ(info.capabilities, 0x3E); // bit 7 cleared
    EXPECT_EQ(info.portCount, 0);
    EXPECT_EQ(a.fwVersion, "XY.");
    EXPECT_EQ(a.functionCapability.ledManagement, 0);
    EXPECT_EQ(a.functionCapability.eventSubscriptionAndUserRequest, 0);
    EXPECT_EQ(a.getDeviceSerial(), "");
}

TEST_F(HidInitialisationTest, TheLedVersionTellsTheGroupNumbering)
{
    struct Case {
        Bytes answer;
        bool valid;
        std::map<uint8_t, uint8_t> groups;
    };
    // For major 1 the fourth byte counts the group flags that follow, and the minor number sets
    // where numbering starts: 1.0 gives keys 1 and 2, 1.1 gives 0 and 1. A count of 3 with two
    // flags makes the record invalid but keeps the two groups read. Major 2 needs three bytes and
    // has no groups here.
    const std::vector<Case> cases = {
        {{2, 1, 4}, true, {}},
        {{1, 0, 5, 2, 0xA0, 0xB0}, true, {{1, 0xA0}, {2, 0xB0}}},
        {{1, 1, 0, 2, 0xA0, 0xB0}, true, {{0, 0xA0}, {1, 0xB0}}},
        {{1, 0, 0, 3, 0xA0, 0xB0}, false, {{1, 0xA0}, {2, 0xB0}}}, // fewer flags than its count
        {{1, 0, 0, 0}, true, {}},
        {{1, 0, 0}, false, {}}, // no count
        {{3, 0, 0}, false, {}},
        {{2, 0}, false, {}},
    };
    for (const Case& c : cases) {
        plug();
        answer(1, {5}, c.answer);
        // Taken as a copy, because the next round's open() destroys this adapter.
        const Adapter::LEDCommandVersion version = open().ledCommandVersion;
        EXPECT_EQ(version.valid, c.valid) << int(c.answer[0]) << "." << int(c.answer[1]);
        EXPECT_EQ(version.groups, c.groups) << int(c.answer[0]) << "." << int(c.answer[1]);
    }
}

TEST_F(HidInitialisationTest, AnEnclosureThatCannotBeOpenedStillGivesAnObject)
{
    // Built directly, since open() would plug the default enclosure when there is none. The failed
    // open must leave empty values and start neither the event job nor the link's thread.
    adapter = std::make_unique<TestEnclosureAdapter>(L"IOService:/nothing/here", false, pipeSettings);
    EXPECT_EQ(adapter->apiVersion.major, 0);
    EXPECT_EQ(adapter->deviceInfo.hddCount, 0);
    EXPECT_EQ(adapter->fwVersion, "");
    EXPECT_EQ(adapter->getDeviceSerial(), "");
    EXPECT_FALSE(adapter->ledCommandVersion.valid);
    EXPECT_FALSE(adapter->eventJobScheduled());
    EXPECT_FALSE(adapter->ipcThreadRunning());
}

TEST_F(HidInitialisationTest, TheDescriptionsCountsAreTakenAsTheEnclosureStatesThem)
{
    platform::sim::HidEnclosureConfig config;
    config.slots.push_back(config.slots.back());
    config.fans.assign(6, 0);
    config.temperatures.assign(5, 0);
    config.portFlags.assign(5, 0x01);
    plug(config);
    const auto& a = open();
    EXPECT_EQ(a.deviceInfo.hddCount, 3);
    EXPECT_EQ(a.deviceInfo.fanCount, 6);
    EXPECT_EQ(a.deviceInfo.temperatureSensorCount, 5);
    EXPECT_EQ(a.deviceInfo.portCount, 5);
    EXPECT_EQ(a.portConnectionInfo.size(), 5u);
}

TEST_F(HidInitialisationTest, TheScenarioFileDescribesAnEnclosureTheAdapterReads)
{
    std::string error;
    ASSERT_TRUE(machine.world().loadScenarioFile(TW_HID_SCENARIO, &error)) << error;
    const auto plugged = platform::sim::HidEnclosure::plugged();
    ASSERT_EQ(plugged.size(), 1u);
    // Handing the scenario's enclosure to the fixture keeps open() from plugging the default one.
    enclosure = plugged.front();
    const auto& a = open();
    EXPECT_EQ(a.apiVersion.major, 2);
    EXPECT_EQ(a.getDeviceSerial(), enclosure->config().unitSerial);
    EXPECT_EQ(a.deviceInfo.hddCount, enclosure->config().slots.size());

    // A scenario is refused for a bad value as well as for an unknown key, and the error names the
    // key at fault.
    EXPECT_FALSE(
        machine.world().loadScenarioText(R"({"devices": [{"kind": "hid-enclosure", "unitSerial": "short"}]})", &error));
    EXPECT_NE(error.find("unitSerial"), std::string::npos) << error;
    EXPECT_FALSE(machine.world().loadScenarioText(
        R"({"devices": [{"kind": "hid-enclosure", "slots": [{"state": 4}]}]})", &error));
    EXPECT_FALSE(machine.world().loadScenarioText(R"({"devices": [{"kind": "hid-enclosure", "colour": 1}]})", &error));
}

// apiAnswer() builds its answers from the host's signature, so the two separate sets of constants
// have to stay equal for the simulation to stand for what the adapter expects.
TEST(HidEnclosureIdentityTest, TheHostAndTheSimulatedFirmwareAgreeOnTheIdentity)
{
    namespace host = Kelvor::HIDLegendIdentity;
    namespace firmware = platform::sim::HidEnclosureIdentity;
    EXPECT_EQ(host::kVendorId, firmware::kVendorId);
    EXPECT_EQ(host::kApiVersionRequest, firmware::kApiVersionRequest);
    EXPECT_EQ(host::kApiVersionSignature, firmware::kApiVersionSignature);
}

} // namespace

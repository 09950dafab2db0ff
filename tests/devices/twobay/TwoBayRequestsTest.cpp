// The requests of the two-bay device logic: bytes on the wire, decoding of the answers, and the
// writes with what they leave in the cache.

#include "TwoBayFixture.h"

using namespace Kelvor;
using platform::sim::TwoBayFault;
using platform::sim::TwoBayFaultKind;
using tw::test::Bytes;
using tw::test::TestTwoBayDevice;

namespace {

// The class adds nothing to the fixture and only gives the suite its name. Tests that look at the
// cache start from ready(), while those that just claim values from the device start from open().
class TwoBayRequestsTest : public tw::test::TwoBayTest {};

TEST_F(TwoBayRequestsTest, TheRaidByteKeepsItsSetAndEverythingElseIsNoValue)
{
    // This device is opened before its enclosure changes state. The last check therefore passes
    // only if claimRAID asks again instead of returning what it saw on opening.
    auto enclosure = plug();
    auto device = open(enclosure);
    // What the device answers to 01, set through its own state: the RAID byte as written.
    const std::pair<uint8_t, uint8_t> table[] = {
        {0, 0}, {1, 1}, {2, 2}, {3, 3}, {0x04, 15}, {0x0F, 15}, {0x7F, 15},
    };
    // Each row plugs in its own enclosure, with the byte in its serial to keep them apart: 0x7F
    // becomes "TB-RAID-127". The cast to int in the failure message matters because a uint8_t
    // would be streamed as a character.
    for (const auto& [answered, decoded] : table) {
        platform::sim::TwoBayEnclosureConfig config;
        config.serial = "TB-RAID-" + std::to_string(answered);
        config.raid = answered;
        auto other = plug(config);
        EXPECT_EQ(open(other)->claimRAID(), decoded) << int(answered);
    }
    enclosure->setInitialising(std::chrono::seconds(10));
    EXPECT_EQ(device->claimRAID(), ExtendedRAID_Initialising);
}

TEST_F(TwoBayRequestsTest, PerIndexReadsAskOnceForEachIndexInOrder)
{
    platform::sim::TwoBayEnclosureConfig config;
    config.bays[0].state = 5;
    config.bays[1].state = 0;
    config.temperatures = {0, 1, 2};
    config.fans = {};
    auto enclosure = plug(config);
    auto device = open(enclosure);
    // The claimed counts bound the per-index reads below: two bays, three sensors and, from the
    // empty list, no fans.
    const TwoBayCapabilities caps = device->claimCapabilities();
    EXPECT_EQ(caps.maxHDD, 2);
    EXPECT_EQ(caps.maxTemperatureSensor, 3);
    EXPECT_EQ(caps.maxFan, 0);

    // Drops the capability traffic, so that the log can be compared as a whole. The third byte of
    // each request is the bay index, and a repeated, skipped or swapped index would change the
    // list.
    enclosure->clearRequests();
    EXPECT_EQ(device->claimHDDStates(caps), (HDDStateMap{{0, 5}, {1, 0}}));
    EXPECT_EQ(enclosure->sentRequests(true), (std::vector<Bytes>{{0x02, 0x02, 0x00}, {0x02, 0x02, 0x01}}));
    EXPECT_EQ(device->claimTempStates(caps), (TempStateMap{{0, TempState{0}}, {1, TempState{1}}, {2, TempState{2}}}));
    // A count of zero gives an empty map, not a map with "no value" entries.
    EXPECT_TRUE(device->claimFanStates(caps).empty());

    // A state outside the set, or a bay that does not answer, reads as 15.
    enclosure->addFault({TwoBayFaultKind::NoAnswer, {0x02, 0x02, 0x00}, 1, {}});
    // The fault above belongs to the first enclosure, so this second one shows the decoding alone:
    // bay 0 keeps its 5, while state 3 in bay 1 becomes 15.
    config.serial = "TB-BAY3";
    config.bays[1].state = 3;
    auto odd = plug(config);
    auto oddDevice = open(odd);
    EXPECT_EQ(oddDevice->claimHDDStates(caps), (HDDStateMap{{0, 5}, {1, 15}}));
    // One silent bay neither ends the loop nor loses its entry. Bay 0 is stored as 15 and bay 1 is
    // still read as 0.
    EXPECT_EQ(device->claimHDDStates(caps), (HDDStateMap{{0, 15}, {1, 0}}));
}

TEST_F(TwoBayRequestsTest, RecordsAndTextsAreDecodedAsTheDeviceSendsThem)
{
    platform::sim::TwoBayEnclosureConfig config;
    config.bays[0].serial = "AZ21";
    config.bays[0].firmware = "81.00A81";
    config.bays[0].model = "KVR Desk";
    // Eight different bytes, so a mistake in byte order anywhere in the field gives another
    // number.
    config.bays[0].blocks = 0x0102030405060708ull;
    config.bays[0].rebuiltBlocks = 0x1122;
    config.unitSerial = "NA0123456789";
    config.alias = "Studio";
    config.mcuVersion = {0x0B, 0x01, 0x02, 0x1F, 0x00};
    config.apiVersion = {3, 4, 5};
    config.portByte = 0xA5;
    config.extendedStorage = 0x44;
    config.powerPassthrough = 0x07;
    auto enclosure = plug(config);
    auto device = open(enclosure);

    // The device sends disk texts with each byte pair exchanged: "ZA12" for "AZ21".
    EXPECT_EQ(device->claimHDDSerialNumber(0), "AZ21" + std::string(16, ' '));
    // Eight characters leave no padding here. The serial and model are shorter than their fields,
    // and their trailing spaces are kept: 4 + 16 = 20 and 8 + 32 = 40 characters.
    EXPECT_EQ(device->claimHDDFirmwareRevision(0), "81.00A81");
    EXPECT_EQ(device->claimHDDModelName(0), "KVR Desk" + std::string(32, ' '));
    EXPECT_EQ(device->claimHDDTotalLBACount(0), 0x0102030405060708ull);
    EXPECT_EQ(device->claimHDDRebuildLBACount(0), 0x1122u);
    EXPECT_EQ(device->claimUnitSerialNumber(), "NA0123456789");
    EXPECT_EQ(device->claimAlias(), "Studio");
    const MCUVersion version = device->claimMCUVersion();
    EXPECT_EQ(version.bytes(), (std::array<uint8_t, 5>{0x0B, 0x01, 0x02, 0x1F, 0x00}));
    EXPECT_EQ(device->claimAPIVersion().bytes, (std::array<uint8_t, 3>{3, 4, 5}));
    // One byte carries two values: 0xA5 splits into the low half 0x05 and the high half 0x0A.
    const PortConnectionInfo port = device->claimPortConnectionInfo();
    EXPECT_EQ(port.low, 0x05);
    EXPECT_EQ(port.high, 0x0A);
    EXPECT_EQ(device->claimExtendedStorageInfo(), 0x44);
    EXPECT_EQ(device->claimPowerPassthroughInfo(), 0x07);
    // The configuration above sets neither of these two, so the values are the simulated
    // enclosure's defaults.
    EXPECT_EQ(device->claimInterfaceType(), 2);
    EXPECT_EQ(device->claimPowerModeState(), 0);

    // A bay without a disk answers zeros, which the disk reads refuse.
    enclosure->setBayState(1, 2);
    // The refusal shows in the text: the model is an empty string, not forty zero characters.
    EXPECT_EQ(device->claimHDDTotalLBACount(1), 0u);
    EXPECT_EQ(device->claimHDDModelName(1), "");

    // Failed reads: zero records, empty texts, 0 for the plain bytes.
    enclosure->addFault({TwoBayFaultKind::NoAnswer, {}, 0, {}});
    // The fault has an empty prefix and a count of 0, so it goes on hitting the different reads
    // that follow, unlike the faults above and below that name a request and a count of 1.
    EXPECT_TRUE(device->claimMCUVersion().isBlank());
    EXPECT_EQ(device->claimUnitSerialNumber(), "");
    EXPECT_EQ(device->claimAlias(), "");
    EXPECT_EQ(device->claimExtendedStorageInfo(), 0);
    EXPECT_EQ(device->claimPortConnectionInfo().high, 0);
    EXPECT_EQ(device->claimLEDGroupRGBConfiguration(1).bytes, LEDGroupRGBConfigurationType{}.bytes);
    EXPECT_EQ(device->claimLEDGroupMonoConfiguration(1).group, 0);
}

TEST_F(TwoBayRequestsTest, TextsWithoutATerminatorKeepAllTheirBytes)
{
    platform::sim::TwoBayEnclosureConfig config;
    // 32 characters fill the alias field and 16 the unit serial, leaving no room for a zero byte.
    // The length must then come from the field size, whereas "Studio" ends at its first zero.
    config.alias = std::string(32, 'a');
    config.unitSerial = "0123456789ABCDEF";
    auto enclosure = plug(config);
    auto device = open(enclosure);
    EXPECT_EQ(device->claimAlias(), std::string(32, 'a'));
    EXPECT_EQ(device->claimUnitSerialNumber(), "0123456789ABCDEF");
}

TEST_F(TwoBayRequestsTest, TheAliasIsSentAsThirtyThreeBytesAndReadBack)
{
    auto enclosure = plug();
    auto device = ready(enclosure);

    EXPECT_TRUE(device->assignAlias("Vault"));
    // One request byte and 32 text bytes. "Vault" takes positions 1 to 5 and the 27 bytes after it
    // stay zero.
    Bytes expected(33, 0);
    expected[0] = 0x06;
    std::copy_n("Vault", 5, expected.begin() + 1);
    // Calling front() on an empty vector is undefined, so the test stops here if nothing was sent.
    // The write is expected at the front because the read-back comes after it.
    ASSERT_FALSE(enclosure->sentRequests(true).empty());
    EXPECT_EQ(enclosure->sentRequests(true).front(), expected);
    EXPECT_EQ(device->cacheCopy().alias, "Vault");

    // Forty characters are cut to the 32 that fit. The cache must hold the cut text too, since it
    // takes what the device reads back and not the argument.
    const std::string forty = "0123456789012345678901234567890123456789";
    EXPECT_TRUE(device->assignAlias(forty));
    EXPECT_EQ(enclosure->alias(), forty.substr(0, 32));
    EXPECT_EQ(device->cacheCopy().alias, forty.substr(0, 32));

    // A read-back that fails leaves the empty alias; the write still succeeded.
    enclosure->addFault({TwoBayFaultKind::NoAnswer, {0x06}, 1, {}});
    EXPECT_TRUE(device->assignAlias("Later"));
    EXPECT_EQ(device->cacheCopy().alias, "");

    enclosure->addFault({TwoBayFaultKind::RefuseSet, {0x06}, 1, {}});
    EXPECT_FALSE(device->assignAlias("Refused"));
}

TEST_F(TwoBayRequestsTest, OnlyAChangeToALayoutIsRecordedForTheAcknowledgement)
{
    auto enclosure = plug();
    auto device = ready(enclosure);
    // The baseline for the changes that must not be recorded. RAID1 as the starting layout also
    // supplies the previousRAID expected further down.
    const auto start = device->cacheCopy();
    ASSERT_EQ(start.raidMode, RAID1);

    // Without this step a new timestamp could equal the old one, and the check that None leaves it
    // alone would prove nothing.
    clock.clock().advance(std::chrono::seconds(30));
    EXPECT_TRUE(device->assignRAID(ExtendedRAID_None));
    // The request still goes out with value 2; it is just the bookkeeping for the acknowledgement
    // that is left out.
    EXPECT_EQ(enclosure->sentRequests(true).back(), (Bytes{0x01, 0x02}));
    EXPECT_EQ(device->cacheCopy().raidChangeRequestedAt, start.raidChangeRequestedAt);
    EXPECT_TRUE(device->assignRAID(ExtendedRAID_Restore));
    EXPECT_EQ(device->cacheCopy().targetRAID, start.targetRAID);

    EXPECT_TRUE(device->assignRAID(ExtendedRAID_0));
    const auto after = device->cacheCopy();
    EXPECT_EQ(after.previousRAID, RAID1);
    EXPECT_EQ(after.targetRAID, RAID0);
    EXPECT_EQ(after.raidChangeRequestedAt, clock.clock().steadyNow());
    EXPECT_EQ(enclosure->acknowledge(), 1) << "the device now waits for its RAID button";

    // A refused write must not touch the record: the target stays RAID0 from the accepted change
    // and does not become JBOD. Recording it before the device accepts would break this.
    enclosure->addFault({TwoBayFaultKind::RefuseSet, {0x01}, 1, {}});
    EXPECT_FALSE(device->assignRAID(ExtendedRAID_JBOD));
    EXPECT_EQ(device->cacheCopy().targetRAID, RAID0);
}

TEST_F(TwoBayRequestsTest, LowPowerAndLedWritesHaveTheirLayouts)
{
    auto enclosure = plug();
    auto device = ready(enclosure);

    // Forgets the pauses made by ready(), so that the first one recorded belongs to the low power
    // write.
    clock.clock().clearSleeps();
    EXPECT_TRUE(device->assignLowPowerMode());
    EXPECT_EQ(enclosure->sentRequests(true).front(), (Bytes{0x07, 0x01, 0x01}));
    EXPECT_EQ(clock.sleepsMs().front(), 5);
    EXPECT_EQ(device->cacheCopy().powerModeState, 1);

    LEDGroupRGBConfigurationType rgb;
    // Fills the 40 bytes with 1 to 40, so that a shifted or missing byte shows up in the
    // comparison. Byte 0 is the group and becomes 1, which is why the configuration is claimed
    // back with group 1.
    for (size_t i = 0; i < rgb.bytes.size(); ++i)
        rgb.bytes[i] = static_cast<uint8_t>(i + 1);
    enclosure->clearRequests();
    clock.clock().clearSleeps();
    // The second argument true skips the pause after the write, hence the empty sleep list below.
    EXPECT_TRUE(device->assignConfiguration(rgb, true));
    ASSERT_EQ(enclosure->sentRequests(true).size(), 1u);
    const Bytes sent = enclosure->sentRequests(true).front();
    ASSERT_EQ(sent.size(), 41u);
    EXPECT_EQ(sent[0], 0x21);
    EXPECT_TRUE(std::equal(rgb.bytes.begin(), rgb.bytes.end(), sent.begin() + 1));
    EXPECT_TRUE(clock.sleepsMs().empty()) << "the pause was skipped";
    EXPECT_EQ(device->claimLEDGroupRGBConfiguration(1).bytes, rgb.bytes);

    // The RGB write would otherwise still be at the front of the log.
    enclosure->clearRequests();
    EXPECT_TRUE(device->assignConfiguration(LEDGroupMonoConfigurationType{2, 1}, false));
    // A mono configuration uses the same request number and length as an RGB one. Group and value
    // follow the request byte and the other 38 bytes are zero.
    Bytes mono(41, 0);
    mono[0] = 0x21;
    mono[1] = 2;
    mono[2] = 1;
    EXPECT_EQ(enclosure->sentRequests(true).front(), mono);
    EXPECT_EQ(device->claimLEDGroupMonoConfiguration(2).value, 1);

    // The LED operations this family leaves empty.
    EXPECT_FALSE(device->getSupportSprucifyLEDIntegration());
    EXPECT_FALSE(device->setSprucifyLEDIntegrationIncluded(true, 10));
    EXPECT_FALSE(device->getSprucifyLEDIntegrationIncluded());
}

} // namespace

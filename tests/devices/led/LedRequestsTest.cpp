// The MCU's requests over the simulated controller: device information, LED descriptions,
// groups, and light sequences written and read back in each sequence type's layout.

#include "LedFixture.h"

using namespace Kelvor;
using namespace tw::test;
using Legend = LEDGroupRGBConfigurationTypeLegend;

namespace {

// Each test calls start() itself, because the MCU settings in the config have to be in place
// before the device is built and reads them.
class LedRequestsTest : public LedTest {
protected:
    // The order matters: the drive entry for disk6 is looked up once the controller is plugged,
    // and building the device already queries the MCU. Tests can therefore read systemLEDs(),
    // userLEDs() and groups() straight after start() without a claim call.
    void start(LedControllerConfig config = ledConfig())
    {
        controller = plug(config);
        device = std::make_unique<TestLedDevice>(driveEntry("disk6"));
        // Clearing comes last so that the packets sent while the device was built don't count in a
        // test's expectations.
        controller->clearLogs();
    }

    std::shared_ptr<LedController> controller;
    std::unique_ptr<TestLedDevice> device;
};

// A two-colour pulse whose second colour differs from the first in every channel. On the wire a
// pulse carries one full colour and then a second intensity, so the tests can tell which parts of
// colors[1] travel.
Legend pulse()
{
    Legend legend;
    legend.sequenceType = 3;
    legend.flags = 3;
    // Not one of the sequence bytes: brightness goes out in a separate 07 packet, and only when
    // assignConfiguration gets true as its last argument.
    legend.globalBrightness = 200;
    legend.colorQuantity = 2;
    legend.highDelayValue = 1;
    legend.lowDelayValue = 2;
    legend.rampUpValue = 3;
    legend.rampDownValue = 4;
    legend.colors[0] = {255, 80, 0, 255, 255};
    // Only the final 0 reaches the MCU. The four 9s are lost, and the colour reads back as 255,
    // 80, 0, 255, 0.
    legend.colors[1] = {9, 9, 9, 9, 0};
    return legend;
}

// The quantity is stored unchecked, so a test can ask for more colours than the legend holds, as
// morphing(9) does. The whole table is filled whatever the quantity, so a colour sent past the
// quantity would show up as non-zero bytes.
Legend morphing(uint8_t quantity)
{
    Legend legend;
    legend.sequenceType = 4;
    legend.flags = 3;
    legend.colorQuantity = quantity;
    legend.highDelayValue = 20;
    legend.rampUpValue = 30;
    // Each value identifies its slot and channel: colour 2 becomes 2, 12, 22, 32, 42, so a swapped
    // channel or a shifted colour can't go unnoticed.
    for (size_t k = 0; k < legend.colors.size(); ++k)
        legend.colors[k] = {uint8_t(k), uint8_t(k + 10), uint8_t(k + 20), uint8_t(k + 30), uint8_t(k + 40)};
    return legend;
}

// Lists the channels in the order they have on the wire, so that a whole colour is compared in one
// expectation.
std::array<uint8_t, 5> bytes(const Legend::Colour& colour)
{
    return {colour.red, colour.green, colour.blue, colour.white, colour.intensity};
}

// Nothing is claimed explicitly here: the values come from what the device gathered while start()
// built it.
TEST_F(LedRequestsTest, TheDeviceDescribesItselfAtStart)
{
    auto config = ledConfig();
    config.mcu.maxDisks = 2;
    config.mcu.firmware = "3.1.4";
    config.mcu.ledCommandVersion = {2, 5, 1};
    config.mcu.groups = sixGroups();
    start(config);
    EXPECT_EQ(device->deviceInfo()[2], 2);
    EXPECT_EQ(device->firmwareVersion(), "3.1.4");
    EXPECT_TRUE(device->supportsLEDRequests());
    EXPECT_EQ(device->ledCommandVersion().minor, 5);
    ASSERT_EQ(device->systemLEDs().size(), 2u);
    // The system LEDs aren't set in this test, so these ids and types come from the fixture's
    // default configuration.
    EXPECT_EQ(device->systemLEDs()[1].id, 0x81);
    EXPECT_EQ(device->systemLEDs()[1].type, 0x51);
    EXPECT_EQ(device->userLEDs().size(), 12u);
    ASSERT_EQ(device->groups().size(), 6u);
    EXPECT_EQ(device->groups()[5].id, 5);
    EXPECT_EQ(device->groups()[5].leds, (Bytes{10, 11}));
}

// Each replaced answer starts with the accepted header 02 00, so only the number of bytes after it
// can cause the failure result. Where possible the data holds non-zero values, which would show if
// a wrong-sized answer were read in part.
TEST_F(LedRequestsTest, AnswersOfTheWrongLengthGiveTheFailureResult)
{
    start();
    controller->replaceNextAnswer({0x02, 0x00, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(device->claimDeviceInfo(), AbstractASMLegendAdapterPrivate::DeviceInfo{});
    controller->replaceNextAnswer({0x02, 0x00});
    EXPECT_EQ(device->claimFWVersion(), "");
    controller->replaceNextAnswer({0x02, 0x00, 0, 0, 0, 0, 0, 0, 0, 0x04});
    EXPECT_FALSE(device->claimFunctionCapability()[7]);
    // Four bytes follow the header. The leading 2 must not be taken as the major version.
    controller->replaceNextAnswer({0x02, 0x00, 2, 1, 0, 0});
    EXPECT_EQ(device->claimLEDCommandVersion().major, 0);
    // The count announces two LEDs but only one type and id pair follows, and that complete pair
    // is dropped as well.
    controller->replaceNextAnswer({0x02, 0x00, 2, 0x51, 0x80});
    EXPECT_TRUE(device->claimSysLEDInfo().empty());
    // A user LED record takes ten bytes, and here only two follow the count of one.
    controller->replaceNextAnswer({0x02, 0x00, 1, 3, 4});
    EXPECT_TRUE(device->claimUserLEDInfo().empty());
    // A created group is answered with a single id byte. With two bytes the result is 255, the
    // value for failure, and not 7.
    controller->replaceNextAnswer({0x02, 0x00, 7, 8});
    EXPECT_EQ(device->createGroup({0, 1}), 255);
    // Intensity and blink need two bytes. The lone 9 must not end up as the intensity.
    controller->replaceNextAnswer({0x02, 0x00, 9});
    EXPECT_EQ(device->claimLEDGroupMonoConfiguration(0x80).intensity, 0);
    // One byte too many for the brightness pair, so the 100 in the middle isn't taken as d1.
    controller->replaceNextAnswer({0x02, 0x00, 1, 100, 0});
    EXPECT_EQ(device->getGroupBrightness(0).d1, 0);
    controller->replaceNextAnswer({0x02, 0x00});
    EXPECT_EQ(device->getGroupBrightness(0).d1, 0);
    controller->replaceNextAnswer({0x02, 0x00, 0x06});
    EXPECT_EQ(device->claimLEDGroupRGBConfiguration(0).sequenceType, 0) << "no room for type and flags";
}

TEST_F(LedRequestsTest, GroupListsAreReadWholeOrNotAtAll)
{
    start();
    // After the header: two groups, then id 1 with two LEDs (0 and 1), then id 2 with one LED (5).
    // Records vary in length, so each LED count decides where the next group starts.
    controller->replaceNextAnswer({0x02, 0x00, 0x02, 0x01, 0x02, 0x00, 0x01, 0x02, 0x01, 0x05});
    const auto groups = device->claimGroupsInfo();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].id, 1);
    EXPECT_EQ(groups[0].leds, (Bytes{0, 1}));
    EXPECT_EQ(groups[1].id, 2);
    EXPECT_EQ(groups[1].leds, (Bytes{5}));

    // The first list breaks off where group 2 should name its LED, and the complete group 1 is
    // discarded with it. In the second, group 4 announces three LEDs and lists one. The third
    // simply announces no groups, which gives the same empty result as a broken list.
    for (const Bytes& cut : {Bytes{0x02, 0x00, 0x02, 0x01, 0x02, 0x00, 0x01, 0x02, 0x01},
                             Bytes{0x02, 0x00, 0x01, 0x04, 0x03, 0x00}, Bytes{0x02, 0x00, 0x00}}) {
        controller->replaceNextAnswer(cut);
        EXPECT_TRUE(device->claimGroupsInfo().empty());
    }
}

TEST_F(LedRequestsTest, ALaterUserLEDRecordWithTheSameIdWins)
{
    auto config = ledConfig();
    // Both records carry LED id 7 in their second byte and differ in the first, so the map keeps
    // one entry and the checks on bytes 0 and 9 show that it is the second record in full.
    config.mcu.userLeds = {{3, 7, 0, 0, 0, 0, 0, 0, 0, 0}, {5, 7, 1, 2, 3, 4, 5, 6, 7, 8}};
    start(config);
    ASSERT_EQ(device->userLEDs().size(), 1u);
    EXPECT_EQ(device->userLEDs().at(7)[0], 5);
    EXPECT_EQ(device->userLEDs().at(7)[9], 8);
}

// Ids are handed out from 0 on the MCU, and a LED can belong to one group at a time. The refused
// third request leaves the two existing groups as they were.
TEST_F(LedRequestsTest, GroupsAreMadeAndRemovedOnTheMCU)
{
    start();
    EXPECT_EQ(device->createGroup({4, 5}), 0);
    EXPECT_EQ(device->createGroup({6}), 1);
    EXPECT_EQ(device->createGroup({4}), 255) << "LED 4 is taken";
    // The arguments are the request 02, the number of LEDs and then the LEDs. The leading 3 marks
    // a set command that expects an answer, here the new group's id; plain set commands use 1.
    EXPECT_EQ(ledRequests(*controller, 0x02).front(), ledPacket(3, {0x02, 0x02, 4, 5}));
    EXPECT_TRUE(device->removeGroup(0));
    // Group 1 keeps its id after group 0 is removed; nothing is renumbered.
    EXPECT_EQ(controller->groups(), (std::map<uint8_t, Bytes>{{1, {6}}}));
    const auto groups = device->claimGroupsInfo();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].leds, (Bytes{6}));
}

TEST_F(LedRequestsTest, MonoConfigurationsBrightnessAndSuspension)
{
    auto config = ledConfig();
    config.mcu.groups = sixGroups();
    start(config);
    // A mono configuration is addressed by a LED's own id, here the system LED 0x81, and not by a
    // group id.
    EXPECT_TRUE(device->assignConfiguration(LEDGroupMonoConfigurationTypeLegend{120, 1}, 0x81));
    EXPECT_EQ(controller->mono(0x81), (std::array<uint8_t, 2>{120, 1}));
    const auto mono = device->claimLEDGroupMonoConfiguration(0x81);
    EXPECT_EQ(mono.intensity, 120);
    EXPECT_EQ(mono.blink, 1);

    // The brightness is the second value of the pair, d1. The first is the same 1 that the 07
    // packets of assignConfiguration carry.
    EXPECT_TRUE(device->setGroupBrightness(2, {1, 77}));
    EXPECT_EQ(device->getGroupBrightness(2).d1, 77);
    EXPECT_TRUE(device->userLEDSuspend());
    EXPECT_TRUE(controller->suspended());
    EXPECT_TRUE(device->userLEDRestart());
    EXPECT_FALSE(controller->suspended());
    // Suspending and restarting share request 08 and differ only in its argument: 1 suspends and 0
    // restarts.
    EXPECT_EQ(ledRequests(*controller, 0x08), (std::vector<Bytes>{ledPacket(1, {8, 1}), ledPacket(1, {8, 0})}));
}

// Checks the exact bytes for each layout. The packets are compared as a whole list, so an extra
// packet fails the test just as a wrong byte does.
TEST_F(LedRequestsTest, EachSequenceTypeIsSentInItsLayout)
{
    auto config = ledConfig();
    config.mcu.groups = sixGroups();
    start(config);

    Legend steady;
    steady.sequenceType = 1;
    steady.flags = 3;
    steady.colors[0] = {255, 80, 0, 255, 128};
    Legend blink = steady;
    blink.sequenceType = 2;
    blink.highDelayValue = 5;
    blink.lowDelayValue = 6;
    // A rainbow has no room for two delays: their sum goes out as one byte. 200 + 100 is 300, or
    // 0x12C, of which 0x2C is sent.
    Legend rainbow;
    rainbow.sequenceType = 5;
    rainbow.flags = 2;
    rainbow.highDelayValue = 200;
    rainbow.lowDelayValue = 100;
    // A type without a known layout still goes out, as type and flags alone, and the colour it
    // holds is left behind.
    Legend unknown = steady;
    unknown.sequenceType = 9;

    struct Case {
        const char* name;
        Legend legend;
        Bytes sent; // the arguments after 06 and the group id
    };
    // Pulse is 13 bytes: type, flags, four timing values, one colour and the second intensity.
    // Morphing sends the high delay, the ramp-up and the quantity, then five bytes for each
    // colour, so morphing(2) takes 5 + 2 * 5 = 15 bytes.
    const Case cases[] = {
        {"steady", steady, {0x01, 0x03, 0xFF, 0x50, 0x00, 0xFF, 0x80}},
        {"blink", blink, {0x02, 0x03, 5, 6, 0xFF, 0x50, 0x00, 0xFF, 0x80}},
        {"pulse", pulse(), {0x03, 0x03, 1, 2, 3, 4, 0xFF, 0x50, 0x00, 0xFF, 0xFF, 0xFF, 0x00}},
        {"morphing", morphing(2), {0x04, 0x03, 20, 30, 2, 0, 10, 20, 30, 40, 1, 11, 21, 31, 41}},
        {"rainbow", rainbow, {0x05, 0x02, 0x2C}},
        {"type 9", unknown, {0x09, 0x03}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->clearLogs();
        // With false as the last argument no brightness follows, so the single 06 packet is all
        // that is expected.
        EXPECT_TRUE(device->assignConfiguration(c.legend, 3, false));
        Bytes expected{0x06, 0x03};
        expected.insert(expected.end(), c.sent.begin(), c.sent.end());
        EXPECT_EQ(controller->packets(), (std::deque<Bytes>{ledPacket(1, expected)}));
    }
    // The steady sequence for group 3 with flags 3 is the documented 06 03 01 03 FF 50 00 FF 80.
    controller->clearLogs();
    // With true the brightness follows the sequence in a packet of its own. It is 0 because steady
    // never sets globalBrightness.
    EXPECT_TRUE(device->assignConfiguration(steady, 3, true));
    EXPECT_EQ(controller->packets(), (std::deque<Bytes>{ledPacket(1, {6, 3, 1, 3, 0xFF, 0x50, 0x00, 0xFF, 0x80}),
                                                        ledPacket(1, {7, 3, 1, 0})}));
}

// Type 6 succeeds without sending a sequence: with true it sends only the brightness, with false
// nothing at all, and the result is true both times. The log therefore holds one packet after two
// calls.
TEST_F(LedRequestsTest, TypesWithoutASequenceSendTheBrightnessOrNothing)
{
    auto config = ledConfig();
    config.mcu.groups = sixGroups();
    start(config);
    Legend legend = pulse();
    legend.sequenceType = 6;
    legend.globalBrightness = 40;
    EXPECT_TRUE(device->assignConfiguration(legend, 2, true));
    EXPECT_TRUE(device->assignConfiguration(legend, 2, false));
    EXPECT_EQ(controller->packets(), (std::deque<Bytes>{ledPacket(1, {7, 2, 1, 40})}));
    EXPECT_EQ(controller->brightness(2)[1], 40);

    controller->clearLogs();
    // Types 0 and 7 fail outright. The brightness is held back too, although the last argument
    // asks for it.
    for (uint8_t type : {0, 7}) {
        legend.sequenceType = type;
        EXPECT_FALSE(device->assignConfiguration(legend, 2, true));
    }
    // More colours than the legend holds are never sent.
    EXPECT_FALSE(device->assignConfiguration(morphing(9), 2, true));
    EXPECT_TRUE(controller->packets().empty());
}

// Writes through assignConfiguration and reads through claimLEDGroupRGBConfiguration, so both
// directions have to agree on each layout. What the layout doesn't carry comes back as zero or,
// for a pulse's second colour, as a copy of the first.
TEST_F(LedRequestsTest, SequencesReadBackAsTheyWereSet)
{
    auto config = ledConfig();
    config.mcu.groups = sixGroups();
    start(config);

    EXPECT_TRUE(device->assignConfiguration(pulse(), 1, true));
    const Legend readPulse = device->claimLEDGroupRGBConfiguration(1);
    EXPECT_EQ(readPulse.sequenceType, 3);
    EXPECT_EQ(readPulse.flags, 3);
    EXPECT_EQ(readPulse.colorQuantity, 2);
    EXPECT_EQ(readPulse.rampDownValue, 4);
    EXPECT_EQ(bytes(readPulse.colors[0]), (std::array<uint8_t, 5>{255, 80, 0, 255, 255}));
    EXPECT_EQ(bytes(readPulse.colors[1]), (std::array<uint8_t, 5>{255, 80, 0, 255, 0}))
        << "one colour, two intensities";
    EXPECT_EQ(readPulse.globalBrightness, 0) << "the brightness has a request of its own";

    // This replaces the pulse on the same group, so what is read next must hold nothing left over
    // from it.
    EXPECT_TRUE(device->assignConfiguration(morphing(3), 1, false));
    const Legend readMorphing = device->claimLEDGroupRGBConfiguration(1);
    EXPECT_EQ(readMorphing.colorQuantity, 3);
    EXPECT_EQ(readMorphing.highDelayValue, 20);
    EXPECT_EQ(readMorphing.rampUpValue, 30);
    EXPECT_EQ(bytes(readMorphing.colors[2]), (std::array<uint8_t, 5>{2, 12, 22, 32, 42}));
    // morphing() filled colour 3 as well, but with a quantity of 3 only colours 0 to 2 were sent.
    EXPECT_EQ(bytes(readMorphing.colors[3]), (std::array<uint8_t, 5>{})) << "nothing past the quantity";

    // A group never configured shows no sequence.
    EXPECT_EQ(device->claimLEDGroupRGBConfiguration(4).sequenceType, 0);
}

TEST_F(LedRequestsTest, AnswersThatDoNotFitTheirSequenceTypeGiveTheZeroLegend)
{
    start();
    // The header reports success in every case, so a refusal can only come from the body.
    const Bytes header{0x02, 0x00};
    auto answerOf = [&](const Bytes& body) {
        Bytes answer = header;
        answer.insert(answer.end(), body.begin(), body.end());
        return answer;
    };
    // The size must be at least 5, since the quantity is written at index 4, behind type, flags
    // and the two timing bytes.
    auto morphingBody = [](uint8_t quantity, size_t size) {
        Bytes body(size, 7);
        body[0] = 4;
        body[1] = 3;
        body[4] = quantity;
        return body;
    };
    struct Case {
        const char* name;
        Bytes body;
        bool accepted;
    };
    // A morphing body takes five bytes plus five for each colour: 10 for one colour and 20 for
    // three. One colour is also accepted in 14 bytes, while three colours in 21 are not. Nine
    // colours are refused because the legend has no room for them.
    const Case cases[] = {
        {"steady of 7", Bytes{1, 3, 1, 2, 3, 4, 5}, true},
        {"steady of 8", Bytes{1, 3, 1, 2, 3, 4, 5, 6}, false},
        {"blink of 8", Bytes{2, 3, 1, 2, 3, 4, 5, 6}, false},
        {"pulse of 12", Bytes{3, 3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false},
        {"rainbow of 3", Bytes{5, 2, 9}, true},
        {"rainbow of 4", Bytes{5, 2, 9, 9}, false},
        {"morphing of one colour, 10 bytes", morphingBody(1, 10), true},
        {"morphing of one colour, 14 bytes", morphingBody(1, 14), true},
        {"morphing of one colour, 9 bytes", morphingBody(1, 9), false},
        {"morphing of three colours, 20 bytes", morphingBody(3, 20), true},
        {"morphing of three colours, 21 bytes", morphingBody(3, 21), false},
        {"morphing of nine colours", morphingBody(9, 50), false},
        {"type 0", Bytes{0, 3}, true},
        {"type 6", Bytes{6, 3}, false},
        {"type 7", Bytes{7, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->replaceNextAnswer(answerOf(c.body));
        const Legend legend = device->claimLEDGroupRGBConfiguration(0);
        // The accepted rainbow carries flags 2 and the other accepted bodies 3, so the comparison
        // takes one off for type 5. The flags also tell an accepted type 0 from a refused answer,
        // since sequenceType is 0 in both.
        EXPECT_EQ(legend.flags, c.accepted ? 3 - (c.body[0] == 5) : 0);
        EXPECT_EQ(legend.sequenceType, c.accepted ? c.body[0] : 0);
    }
}

} // namespace

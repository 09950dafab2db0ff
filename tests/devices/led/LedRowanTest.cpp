// The Rowan model over the simulated MCU: its six groups, the Sprucify LED integration and the
// direct LED operations.

#include "LedFixture.h"
#include "devices/twobay/Rowan/Adapter.h"
#include "devices/twobay/Rowan/CommandExecutor.h"

using namespace Kelvor;
using namespace tw::test;

namespace {

// Group g holds the LEDs 2g and 2g + 1, which spreads the twelve user LEDs evenly over six groups.
const std::map<uint8_t, Bytes> kRowanGroups = {{0, {0, 1}}, {1, {2, 3}}, {2, {4, 5}},
                                               {3, {6, 7}}, {4, {8, 9}}, {5, {10, 11}}};

/** What a GET answers for the default amber pulse. */
const Bytes kAmberPulse = {3, 3, 15, 15, 15, 15, 255, 80, 0, 255, 255, 255, 0};

// The colour table holds red, green, blue and intensity, while white has a table of its own. On
// the wire white moves in before the intensity, so this colour is sent as 10, 20, 30, 50, 40.
LEDGroupRGBConfigurationArgs blinkArgs(uint8_t quantity = 1)
{
    LEDGroupRGBConfigurationArgs args;
    args.id = 1;
    args.sequenceType = 2;
    args.globalBrightness = 60;
    args.colorQuantity = quantity;
    args.highDelayValue = 7;
    args.lowDelayValue = 8;
    args.colorTable[0] = {10, 20, 30, 40};
    args.whiteTable[0] = 50;
    return args;
}

class LedRowanTest : public LedTest {
protected:
    // Building the adapter already lays out the groups on the MCU, and the log is cleared
    // afterwards. Tests that use start() see the result of that setup in the controller's state
    // but not its packets.
    std::shared_ptr<Rowan::Adapter> start(LedControllerConfig config = ledConfig())
    {
        controller = plug(config);
        auto adapter = std::make_shared<Rowan::Adapter>(driveEntry("disk6"));
        controller->clearLogs();
        return adapter;
    }

    std::shared_ptr<LedController> controller;
};

// With no groups configured, the adapter creates all six and gives each one the default pulse at
// full brightness, 255.
TEST_F(LedRowanTest, AControllerWithoutGroupsGetsSixAmberPulses)
{
    auto adapter = start();
    EXPECT_EQ(controller->groups(), kRowanGroups);
    for (uint8_t group = 0; group < 6; ++group) {
        SCOPED_TRACE(int(group));
        EXPECT_EQ(controller->rgb(group), kAmberPulse);
        EXPECT_EQ(controller->brightness(group), (std::array<uint8_t, 2>{1, 255}));
    }
    ASSERT_EQ(adapter->getGroupInfo().size(), 6u);
    EXPECT_EQ(adapter->getAlias(), "Rowan");
}

TEST_F(LedRowanTest, SixGroupsAreKeptAsTheyAre)
{
    auto config = ledConfig();
    config.mcu.groups = sixGroups();
    // A rainbow on one group differs from its neighbours, so it would be lost if the adapter
    // rebuilt the layout.
    config.mcu.groups[2].rgb = {5, 2, 9};
    // start() isn't used here because it clears the log, and this test needs the packets sent
    // while the adapter was built.
    controller = plug(config);
    Rowan::Adapter adapter(driveEntry("disk6"));
    EXPECT_EQ(controller->groups(), kRowanGroups);
    EXPECT_EQ(controller->rgb(2), (Bytes{5, 2, 9}));
    // None of these changing requests may appear, among them 02 for creating a group, 06 for a
    // sequence and 07 for the brightness.
    for (uint8_t request : {0x02, 0x03, 0x06, 0x07})
        EXPECT_TRUE(ledRequests(*controller, request).empty()) << "request " << int(request);
}

TEST_F(LedRowanTest, OtherLayoutsAreRebuiltWithTheFirstGroupsConfiguration)
{
    auto config = ledConfig();
    config.mcu.groups = sixGroups();
    // Five groups don't match the model's layout, which is enough to have all of them rebuilt.
    config.mcu.groups.pop_back();
    config.mcu.groups[0].rgb = {1, 3, 9, 8, 7, 6, 5};
    config.mcu.groups[0].brightness = {1, 42};
    // The second group's rainbow must disappear, since only the first group's configuration is
    // carried over.
    config.mcu.groups[1].rgb = {5, 2, 1};
    auto adapter = start(config);
    EXPECT_EQ(controller->groups(), kRowanGroups);
    for (uint8_t group = 0; group < 6; ++group) {
        SCOPED_TRACE(int(group));
        EXPECT_EQ(controller->rgb(group), (Bytes{1, 3, 9, 8, 7, 6, 5}));
        EXPECT_EQ(controller->brightness(group)[1], 42);
    }

    // A first group without a sequence leaves the default.
    auto unset = ledConfig("disk7", "RWN0002");
    // One group with LED 0, no sequence and brightness 10. Without a sequence its brightness isn't
    // kept either: the rebuilt groups get 255.
    unset.mcu.groups = {{{0}, {}, {1, 10}}};
    plug(unset);
    Rowan::Adapter second(driveEntry("disk7"));
    EXPECT_EQ(LedController::plugged().back()->rgb(5), kAmberPulse);
    EXPECT_EQ(LedController::plugged().back()->brightness(5)[1], 255);
}

TEST_F(LedRowanTest, TheIntegrationDarkensTheGroupsEitherWay)
{
    auto adapter = start();
    // Both values give the same packets. Only the remembered setting differs, which is why the log
    // is cleared in each round.
    for (bool included : {true, false}) {
        SCOPED_TRACE(included);
        controller->clearLogs();
        EXPECT_TRUE(adapter->setSprucifyLEDIntegrationIncluded(included, 40));
        EXPECT_EQ(adapter->getSprucifyLEDIntegrationIncluded(), included);
        const Bytes black = {1, 0, 0, 0, 0, 0, 0};
        // The order is part of the expectation. Groups 5 and 0 get a black steady sequence, each
        // followed by its brightness, then groups 4 down to 1 get the brightness alone. Those four
        // keep their sequence, as the check on group 3 shows.
        EXPECT_EQ(controller->packets(),
                  (std::deque<Bytes>{ledPacket(1, {6, 5, 1, 0, 0, 0, 0, 0, 0}), ledPacket(1, {7, 5, 1, 40}),
                                     ledPacket(1, {6, 0, 1, 0, 0, 0, 0, 0, 0}), ledPacket(1, {7, 0, 1, 40}),
                                     ledPacket(1, {7, 4, 1, 40}), ledPacket(1, {7, 3, 1, 40}),
                                     ledPacket(1, {7, 2, 1, 40}), ledPacket(1, {7, 1, 1, 40})}));
        EXPECT_EQ(controller->rgb(5), black);
        EXPECT_EQ(controller->rgb(0), black);
        EXPECT_EQ(controller->rgb(3), kAmberPulse);
        for (uint8_t group = 0; group < 6; ++group)
            EXPECT_EQ(controller->brightness(group)[1], 40);
    }
}

TEST_F(LedRowanTest, DirectColoursFollowOnlyWhileTheIntegrationIsIncluded)
{
    auto adapter = start();
    const uint32_t blueish = 0x00FF8000; // red 0, green 128, blue 255
    // The integration isn't included yet, so the call sends nothing and reports nothing.
    adapter->setLedDirect(1, blueish, 0x000000FF, 0x0000FF00, 0x00FF0000);
    EXPECT_TRUE(controller->packets().empty());

    adapter->setSprucifyLEDIntegrationIncluded(true, 10);
    controller->clearLogs();
    adapter->setLedDirect(1, blueish, 0x000000FF, 0x0000FF00, 0x00FF0000);
    // The four colours go to groups 4, 3, 2 and 1 in that order. Red is the lowest byte, then
    // green, then blue, so 0x00FF8000 becomes 0, 128, 255. White and intensity are 255 each time.
    EXPECT_EQ(controller->packets(), (std::deque<Bytes>{ledPacket(1, {6, 4, 1, 0, 0, 128, 255, 255, 255}),
                                                        ledPacket(1, {6, 3, 1, 0, 255, 0, 0, 255, 255}),
                                                        ledPacket(1, {6, 2, 1, 0, 0, 255, 0, 255, 255}),
                                                        ledPacket(1, {6, 1, 1, 0, 0, 0, 255, 255, 255})}))
        << "no brightness is sent";

    // While included, the groups are the integration's: RGB commands are refused, mono ones not.
    Rowan::CommandExecutor executor;
    // The result is 5 for a refused command and 0 for a successful one. The command is complete,
    // so it is the included integration that turns it away.
    EXPECT_EQ(executor.startCommand(adapter, "<LEDGroupRGBConfiguration><ID>3</ID><SequenceType>1</SequenceType>"
                                             "<GlobalBrightness>1</GlobalBrightness><ColorQuantity>1</ColorQuantity>"
                                             "<HighDelayValue>0</HighDelayValue><LowDelayValue>0</LowDelayValue>"
                                             "<RampUpValue>0</RampUpValue><RampDownValue>0</RampDownValue>"
                                             "<ColorTable><RGBI><ID>1</ID><R>1</R><G>1</G><B>1</B><Intensity>1"
                                             "</Intensity></RGBI></ColorTable></LEDGroupRGBConfiguration>"),
              5);
    EXPECT_EQ(executor.startCommand(adapter, "<LEDGroupMonoConfiguration><ID>1</ID><Intensity>5</Intensity><Blink>0"
                                             "</Blink></LEDGroupMonoConfiguration>"),
              0);
    // The integration's own command still works while it is included; it is the way to hand the
    // groups back.
    EXPECT_EQ(executor.startCommand(adapter, "<LEDIntegration><Included>false</Included><Intensity>20</Intensity>"
                                             "</LEDIntegration>"),
              0);
    EXPECT_FALSE(adapter->getSprucifyLEDIntegrationIncluded());
}

TEST_F(LedRowanTest, ASynchronisationForThisModelSetsEveryGroup)
{
    auto adapter = start();
    // The synchronisation applies when the device list holds 3 or 12. Another number or an empty
    // list leaves the LEDs alone.
    const std::pair<std::vector<int32_t>, bool> cases[] = {{{2}, false}, {{3}, true}, {{12}, true}, {{}, false}};
    for (const auto& [devices, applied] : cases) {
        SCOPED_TRACE(devices.empty() ? -1 : devices.front());
        controller->clearLogs();
        adapter->syncLedDirect(blinkArgs(), SyncDevicesArgs{devices});
        EXPECT_EQ(ledRequests(*controller, 0x06).size(), applied ? 6u : 0u);
    }
    for (uint8_t group = 0; group < 6; ++group) {
        // Every group takes the blink although the arguments name group 1. The bytes are type,
        // flags, the delays 7 and 8, then the colour. The last case sends nothing, so this is
        // still what the earlier rounds set.
        EXPECT_EQ(controller->rgb(group), (Bytes{2, 3, 7, 8, 10, 20, 30, 50, 40}));
        EXPECT_EQ(controller->brightness(group)[1], 60);
    }

    // More colours than the MCU can hold: nothing is sent.
    LEDGroupRGBConfigurationArgs morphing = blinkArgs(9);
    // Of the types sent here, only morphing carries its colour count, so the quantity of 9 is
    // combined with type 4. The brightness is held back along with the refused sequence.
    morphing.sequenceType = 4;
    controller->clearLogs();
    adapter->syncLedDirect(morphing, SyncDevicesArgs{{3}});
    EXPECT_TRUE(controller->packets().empty());

    // From here the same arguments that reached all six groups above must have no effect.
    adapter->setSprucifyLEDIntegrationIncluded(true, 10);
    controller->clearLogs();
    adapter->syncLedDirect(blinkArgs(), SyncDevicesArgs{{12}});
    EXPECT_TRUE(controller->packets().empty()) << "the integration is in charge";
}

} // namespace

// The LED controller's adapter: one index over system LEDs and groups, the admission rules, and
// changes that never read outside the device's lists.

#include "LedFixture.h"

using namespace Kelvor;
using namespace tw::test;
using Legend = LEDGroupRGBConfigurationTypeLegend;
using Mono = LEDGroupMonoConfigurationTypeLegend;

namespace {

// Builds a one-colour configuration that the adapter accepts for a group. The tests pass a
// different red value for each target and find it again in byte 2 of `controller->rgb()`, which
// shows which group was written.
Legend steady(uint8_t red)
{
    Legend legend;
    legend.sequenceType = 1;
    legend.flags = 3;
    legend.globalBrightness = 90;
    legend.colorQuantity = 1;
    legend.colors[0] = {red, 0, 0, 0, 255};
    return legend;
}

class LedAdapterTest : public LedTest {
protected:
    /** Two system LEDs and six groups, the last one with id 5. */
    std::shared_ptr<TestLedAdapter> sixGroupAdapter(bool ledRequests = true)
    {
        auto config = ledConfig();
        config.mcu.groups = sixGroups();
        config.mcu.ledRequests = ledRequests;
        controller = plug(config);
        auto adapter = adapterFor();
        // The log is emptied after the adapter is built, so `packets()` holds only what the test
        // itself causes.
        controller->clearLogs();
        return adapter;
    }

    std::shared_ptr<LedController> controller;
};

TEST_F(LedAdapterTest, OneIndexAddressesSystemLEDsThenGroups)
{
    auto adapter = sixGroupAdapter();
    struct Case {
        uint8_t index;
        bool rgb;
        bool mono;
    };
    // With two system LEDs and six groups, indices 0 and 1 take only mono settings and 2 to 7 only
    // RGB ones. Index 8 is the first past the end and 255 the largest the type can hold; both are
    // refused for either kind.
    const Case cases[] = {{0, false, true}, {1, false, true},  {2, true, false},
                          {7, true, false}, {8, false, false}, {255, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.index));
        EXPECT_EQ(adapter->testModification(steady(1), c.index), c.rgb);
        EXPECT_EQ(adapter->testModification(Mono{10, 0}, c.index), c.mono);
    }

    // Index 2 is the first group (id 0), index 7 the last (id 5); index 1 is the second system LED.
    EXPECT_TRUE(adapter->assignConfiguration(steady(11), 2));
    EXPECT_TRUE(adapter->assignConfiguration(steady(77), 7));
    EXPECT_TRUE(adapter->assignConfiguration(Mono{33, 1}, 1));
    // The controller is asked by group id, not by adapter index: index 7 minus the two system LEDs
    // gives id 5.
    EXPECT_EQ(controller->rgb(0)[2], 11);
    EXPECT_EQ(controller->rgb(5)[2], 77);
    EXPECT_EQ(controller->brightness(5)[1], 90) << "with the group's brightness";
    EXPECT_EQ(controller->mono(0x81), (std::array<uint8_t, 2>{33, 1}));

    // Outside their lists nothing is sent.
    controller->clearLogs();
    // These are an RGB change for a system LED, one just past the last group, and a mono change
    // for the first group. Each fails before a packet is sent.
    EXPECT_FALSE(adapter->assignConfiguration(steady(1), 1));
    EXPECT_FALSE(adapter->assignConfiguration(steady(1), 8));
    EXPECT_FALSE(adapter->assignConfiguration(Mono{1, 1}, 2));
    EXPECT_TRUE(controller->packets().empty());
}

TEST_F(LedAdapterTest, SequencesTheMCUCannotTakeAreRefused)
{
    auto adapter = sixGroupAdapter();
    Legend legend = steady(1);
    for (uint8_t type : {0, 7}) {
        legend.sequenceType = type;
        EXPECT_FALSE(adapter->testModification(legend, 2));
    }
    // The loop leaves type 7 behind, so the legend is rebuilt; otherwise the refusal of nine
    // colours could come from the type. Eight colours are the most accepted.
    legend = steady(1);
    legend.colorQuantity = 9;
    EXPECT_FALSE(adapter->testModification(legend, 2));
    legend.colorQuantity = 8;
    EXPECT_TRUE(adapter->testModification(legend, 2));
}

TEST_F(LedAdapterTest, WhileTheIntegrationIsIncludedOnlySystemLEDsMayChange)
{
    auto adapter = sixGroupAdapter();
    // The device class of the fixture only stores the flag and ignores the second argument, so the
    // refusals below follow from the flag alone.
    EXPECT_TRUE(adapter->setSprucifyLEDIntegrationIncluded(true, 10));
    EXPECT_TRUE(adapter->getSprucifyLEDIntegrationIncluded());
    for (uint8_t index = 2; index < 8; ++index)
        EXPECT_FALSE(adapter->testModification(steady(1), index));
    EXPECT_TRUE(adapter->testModification(Mono{1, 0}, 0));
}

TEST_F(LedAdapterTest, WithoutLEDRequestsNothingIsAdmitted)
{
    // The groups are the same as in the other tests, so only the missing capability can explain
    // the refusals.
    auto adapter = sixGroupAdapter(false);
    EXPECT_FALSE(adapter->getMCUCapabilityLEDRequest());
    for (uint8_t index = 0; index < 8; ++index) {
        EXPECT_FALSE(adapter->testModification(steady(1), index));
        EXPECT_FALSE(adapter->testModification(Mono{1, 0}, index));
    }
}

TEST_F(LedAdapterTest, AnAdapterWithoutGroupsDoesNotAskTheMCU)
{
    // The default configuration brings no groups and this adapter adds none. Index 2, otherwise
    // the first group, is then outside the list and must be refused without a query to the MCU.
    controller = plug();
    auto adapter = adapterFor();
    controller->clearLogs();
    EXPECT_TRUE(adapter->getGroupInfo().empty());
    EXPECT_FALSE(adapter->testModification(steady(1), 2));
    EXPECT_FALSE(adapter->assignConfiguration(steady(1), 2));
    EXPECT_TRUE(controller->packets().empty());
}

TEST_F(LedAdapterTest, WhatTheDeviceReportedIsKept)
{
    auto config = ledConfig();
    config.mcu.maxDisks = 1;
    config.mcu.ledCommandVersion = {2, 1, 3};
    config.mcu.userLeds = {{3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}};
    controller = plug(config);
    auto adapter = adapterFor();
    EXPECT_EQ(adapter->getSerialNumber(), L"RWN0001");
    EXPECT_EQ(adapter->getPath(), L"/dev/disk6");
    EXPECT_TRUE(adapter->isValid());
    EXPECT_EQ(adapter->getAlias(), "Test LED");
    EXPECT_EQ(adapter->getMCUVersion(), 0x01020110u);
    EXPECT_EQ(adapter->getMCUCapabilityMaxHDDCount(), 1);
    // The three version bytes are packed lowest first: 2 + 1 * 256 + 3 * 65536 = 196866.
    EXPECT_EQ(adapter->getLEDCommandVersion(), 2u + 1u * 256u + 3u * 65536u);
    ASSERT_TRUE(adapter->getUserLEDDesc(1));
    EXPECT_EQ((*adapter->getUserLEDDesc(1))[0], 1);
    EXPECT_FALSE(adapter->getUserLEDDesc(2)) << "an LED the MCU did not describe";

    // The groups the adapter knows are those read last.
    EXPECT_NE(adapter->createGroup({0}), 255);
    EXPECT_TRUE(adapter->getGroupInfo().empty());
    adapter->refreshGroupInfo();
    ASSERT_EQ(adapter->getGroupInfo().size(), 1u);
    EXPECT_EQ(adapter->getGroupInfo()[0].leds, (Bytes{0}));

    // An entry point without a drive behind it is not valid.
    TestLedAdapter detached(std::make_shared<MacDriveEntryPoint>(IOObject()));
    EXPECT_FALSE(detached.isValid());
}

} // namespace

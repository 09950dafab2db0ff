// LED controllers described in machine files: what the entry sets up, and what it refuses.

#include "LedFixture.h"
#include "devices/twobay/Rowan/BridgeWrapperPrivate.h"

using namespace Kelvor;
using namespace tw::test;

namespace {

using LedScenarioTest = LedTest;

// The entry is appended directly behind the "kind" value, so a non-empty one has to begin with a
// comma.
std::string machineWith(const std::string& entry)
{
    return R"({"devices": [{"kind": "led-controller")" + entry + "}]}";
}

} // namespace

TEST_F(LedScenarioTest, AnEntryPlugsAControllerTheFamilyFinds)
{
    std::string error;
    ASSERT_TRUE(machine.world().loadScenarioText(
        machineWith(R"(, "serial": "RWN-DEMO", "bsdName": "disk5", "apiVersion": "2.3.7", "firmware": "4.0",
                       "systemLeds": [{"id": 144, "colorType": 2, "usageType": 0, "blink": false}],
                       "groups": [{"leds": [0, 1], "rgb": [5, 2, 30], "brightness": 70}])"),
        &error))
        << error;
    const auto controllers = LedController::plugged();
    ASSERT_EQ(controllers.size(), 1u);
    const auto& controller = controllers.front();
    EXPECT_EQ(controller->config().mcu.firmware, "4.0");
    EXPECT_EQ(controller->config().mcu.apiMinor, 3);
    // The three fields of a system LED are packed into one type byte, stored ahead of the id:
    // colour type 2 with usage 0 and no blinking gives 0x02.
    EXPECT_EQ(controller->config().mcu.systemLeds, (std::vector<std::array<uint8_t, 2>>{{0x02, 144}}));
    EXPECT_EQ(controller->rgb(0), (Bytes{5, 2, 30}));
    // The entry names only the brightness; the 1 in front of it is filled in.
    EXPECT_EQ(controller->brightness(0), (std::array<uint8_t, 2>{1, 70}));

    // Starting the wrapper finds the plugged controller and builds its adapter. One group isn't
    // the Rowan layout, so the groups are rebuilt from the first one.
    Rowan::BridgeWrapperPrivate wrapper;
    ASSERT_TRUE(wrapper.start());
    ASSERT_TRUE(wrapper.findAdapterPtr("RWN-DEMO"));
    EXPECT_EQ(wrapper.findAdapterPtr("RWN-DEMO")->getSysLEDInfo().size(), 1u);
    EXPECT_EQ(controller->rgb(5), controller->rgb(0)) << "the Rowan spread the first group's rainbow";
    wrapper.stop();

    // A reset takes away the drive entry as well as the controller, so the wrapper is stopped
    // first.
    machine.world().reset();
    EXPECT_TRUE(LedController::plugged().empty());
    EXPECT_FALSE(driveEntry("disk5"));
}

TEST_F(LedScenarioTest, MalformedEntriesAreRefusedWithTheKey)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"(, "colour": 1)", "unknown key"},
        {R"(, "serial": "")", "\"serial\""},
        {R"(, "apiVersion": "3.1.0")", "\"apiVersion\""},
        {R"(, "apiVersion": "2.300.0")", "\"apiVersion\""},
        {R"(, "systemLeds": [{"id": 1, "colorType": 16}])", "\"colorType\""},
        {R"(, "systemLeds": [1])", "\"systemLeds\"[0]"},
        {R"(, "groups": [{"leds": []}])", "\"leds\""},
        {R"(, "groups": [{"leds": [1], "rgb": [1]}])", "\"rgb\""},
        {R"(, "groups": [{"leds": [1], "rgb": [256]}])", "\"rgb\""},
        {R"(, "bsdName": "sda")", "\"bsdName\""},
    };
    // Each entry has a single mistake, and the message has to name the key concerned, with the
    // index for a list element. The 256 in "rgb" is the first value that no longer fits a byte.
    for (const auto& [entry, reason] : cases) {
        SCOPED_TRACE(entry);
        std::string error;
        EXPECT_FALSE(machine.world().loadScenarioText(machineWith(entry), &error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
    // A refused entry leaves no controller behind, not even one that was partly set up.
    EXPECT_TRUE(LedController::plugged().empty());
}

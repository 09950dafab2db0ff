#include "sim/World.h"

#include "TestEnvironment.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

using platform::sim::World;

class WorldTest : public ::testing::Test {
protected:
    void TearDown() override { World::instance().reset(); }
};

TEST_F(WorldTest, EmptyDefaultMachine)
{
    World& world = World::instance();
    EXPECT_EQ(world.os().darwinRelease, "23.4.0");
    EXPECT_EQ(world.os().cpu, "intel");
    EXPECT_TRUE(world.driver().dextEnabled);
    EXPECT_EQ(world.driver().dextVersion, "1.11.20");
    EXPECT_TRUE(world.scenarioPath().empty());
}

TEST_F(WorldTest, ScenarioFileDescribesTheMachine)
{
    const std::string path = platform::Paths::tempDir() + "/machine.json";
    ASSERT_TRUE(tw::test::writeFile(path, R"({"os": {"darwinRelease": "22.6.0", "cpu": "arm"},
                                              "driver": {"dextEnabled": false, "kextLoaded": true}})"));
    std::string error;
    ASSERT_TRUE(World::instance().loadScenarioFile(path, &error)) << error;
    EXPECT_EQ(World::instance().os().darwinRelease, "22.6.0");
    EXPECT_EQ(World::instance().os().cpu, "arm");
    EXPECT_FALSE(World::instance().driver().dextEnabled);
    EXPECT_TRUE(World::instance().driver().kextLoaded);
    EXPECT_EQ(World::instance().driver().dextVersion, "1.11.20");  // untouched keys keep defaults
    EXPECT_EQ(World::instance().scenarioPath(), path);
}

TEST_F(WorldTest, ShippedDemoMachineLoads)
{
    std::string error;
    EXPECT_TRUE(World::instance().loadScenarioFile(TW_DEMO_MACHINE, &error)) << error;
}

TEST_F(WorldTest, BadDescriptionsAreRefusedAndLeaveTheEmptyMachine)
{
    struct Case {
        const char* json;
        const char* reason;
    };
    const Case cases[] = {
        {"{", "malformed JSON"},
        {"[1, 2]", "must be a JSON object"},
        {R"({"os": 5})", "\"os\" must be an object"},
        {R"({"devices": {}})", "\"devices\" must be an array"},
        {R"({"devices": [{"kind": "no-such-device"}]})", "unknown device kind"},
        {R"({"os": {"cpu": "arm"}, "devices": [7]})", "unknown device kind"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(World::instance().loadScenarioText(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " gave " << error;
        EXPECT_EQ(World::instance().os().cpu, "intel") << c.json;
    }
}

TEST_F(WorldTest, OversizedFileIsRefused)
{
    const std::string path = platform::Paths::tempDir() + "/big.json";
    ASSERT_TRUE(tw::test::writeFile(path, "{\"pad\": \"" + std::string(1 << 20, 'x') + "\"}"));
    std::string error;
    EXPECT_FALSE(World::instance().loadScenarioFile(path, &error));
    EXPECT_NE(error.find("1 MiB"), std::string::npos);
    EXPECT_FALSE(World::instance().loadScenarioFile(path + ".missing", &error));
}

TEST_F(WorldTest, DeviceKindsAndResetHooksAreCalled)
{
    int attached = 0;
    int resets = 0;
    World::registerDeviceKind("test-probe", [&](World&, const Json::Value& entry, std::string* error) {
        if (!entry["count"].isInt()) {
            *error = "count missing";
            return false;
        }
        attached += entry["count"].asInt();
        return true;
    });
    World::registerResetHook("test-probe", [&](World&) { ++resets; });
    std::string error;
    ASSERT_TRUE(World::instance().loadScenarioText(R"({"devices": [{"kind": "test-probe", "count": 2},
                                                                    {"kind": "test-probe", "count": 3}]})",
                                                   &error))
        << error;
    EXPECT_EQ(attached, 5);
    EXPECT_FALSE(World::instance().loadScenarioText(R"({"devices": [{"kind": "test-probe"}]})", &error));
    EXPECT_NE(error.find("count missing"), std::string::npos);
    EXPECT_GE(resets, 3);  // every load starts from a reset, and a failed one resets again
    World::registerDeviceKind("test-probe", nullptr);
    World::registerResetHook("test-probe", [](World&) {});
}

#include "app/AdminAuthorization.h"
#include "app/PlatformInfo.h"
#include "app/QuilletDriverLoader.h"

#include <platform/Paths.h>
#include <sim/World.h>
#include <TestEnvironment.h>

#include <gtest/gtest.h>

namespace {

using Kelvor::QuilletDriverLoader;
using platform::sim::World;

class DriverAndRights : public ::testing::Test {
protected:
    void TearDown() override { World::instance().reset(); }

    static void machine(const std::string& release, bool dextEnabled, const std::string& dextVersion, bool kextLoaded)
    {
        World& world = World::instance();
        world.reset();
        platform::sim::OsState os = world.os();
        os.darwinRelease = release;
        world.setOs(os);
        world.setDriver(platform::sim::DriverState{dextEnabled, dextVersion, kextLoaded});
    }
};

TEST_F(DriverAndRights, DefaultMachineNeedsNoRelaunch)
{
    EXPECT_TRUE(QuilletDriverLoader::isAlreadyInitialized());
    EXPECT_FALSE(QuilletDriverLoader::needAdminRights());
    EXPECT_EQ(PlatformInfo::os(), "osx");
}

TEST_F(DriverAndRights, DriverStateDecidesInitialisationAndRights)
{
    struct Case {
        const char* name;
        const char* release;
        bool dextEnabled;
        const char* dextVersion;
        bool kextLoaded;
        bool initialized;
        bool needRights;
    };
    const Case cases[] = {
        {"current extension", "23.4.0", true, "1.11.20", false, true, false},
        {"newer extension counts", "23.4.0", true, "1.11.21", false, true, false},
        {"newer minor counts", "24.0.0", true, "1.12.0", false, true, false},
        {"older extension", "23.4.0", true, "1.11.19", false, false, false},
        {"version compared by number, not text", "23.4.0", true, "1.9.99", false, false, false},
        {"extension not enabled", "23.4.0", false, "1.11.20", false, false, false},
        {"old kernel extension still loaded", "23.4.0", true, "1.11.20", true, true, true},
        {"before Darwin 23, loaded kernel extension", "22.6.0", false, "", true, true, true},
        {"before Darwin 23, nothing loaded", "22.6.0", false, "", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine(c.release, c.dextEnabled, c.dextVersion, c.kextLoaded);
        EXPECT_EQ(QuilletDriverLoader::isAlreadyInitialized(), c.initialized);
        EXPECT_EQ(QuilletDriverLoader::needAdminRights(), c.needRights);
    }
}

TEST_F(DriverAndRights, PrivilegedStartIsRecordedAsAnArgumentVectorOnlyWhenAuthorised)
{
    World& world = World::instance();
    const std::string record = platform::Paths::stateDir() + "/privileged-starts";

    world.setAccess({/*processIsAdmin=*/false, /*authorizationGranted=*/false});
    EXPECT_FALSE(AdminAuthorization::hasAdminRights());
    EXPECT_FALSE(AdminAuthorization::execute(nullptr, "/opt/Tarnwell/bin/Tarnwell", {"--minimized", "true"}));
    EXPECT_EQ(tw::test::readFile(record), "");

    world.setAccess({false, true});
    EXPECT_FALSE(AdminAuthorization::execute(nullptr, "Tarnwell", {})) << "a relative program path is refused";
    EXPECT_TRUE(AdminAuthorization::execute(nullptr, "/opt/Tarnwell/bin/Tarnwell", {"a b", "$(rm -rf x)"}));
    EXPECT_EQ(tw::test::readFile(record), "/opt/Tarnwell/bin/Tarnwell\ta b\t$(rm -rf x)\n");

    world.setAccess({true, true});
    EXPECT_TRUE(AdminAuthorization::hasAdminRights());
}

TEST_F(DriverAndRights, ScenarioDescribesTheUser)
{
    World& world = World::instance();
    std::string error;
    ASSERT_TRUE(world.loadScenarioText(R"({"user": {"admin": false, "authorization": "refused"}})", &error)) << error;
    EXPECT_FALSE(world.access().processIsAdmin);
    EXPECT_FALSE(world.access().authorizationGranted);
    for (const char* bad : {R"({"user": 1})", R"({"user": {"admin": "no"}})", R"({"user": {"authorization": 1}})",
                            R"({"user": {"authorization": "maybe"}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(world.loadScenarioText(bad, &error));
    }
}

} // namespace

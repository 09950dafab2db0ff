#include "app/AdminAuthorization.h"
#include "app/PlatformInfo.h"

#include <platform/Paths.h>
#include <sim/World.h>
#include <updates/QuilletDriverLoader.h>
#include <TestEnvironment.h>

#include <gtest/gtest.h>

namespace {

using Kelvor::QuilletDriverLoader;
using platform::sim::World;

class DriverAndRights : public ::testing::Test {
protected:
    void TearDown() override { World::instance().reset(); }
};

TEST_F(DriverAndRights, DefaultMachineNeedsNoRelaunch)
{
    EXPECT_TRUE(QuilletDriverLoader::isAlreadyInitialized());
    EXPECT_FALSE(QuilletDriverLoader::needAdminRights());
    EXPECT_EQ(PlatformInfo::os(), "osx");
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

// Authorisation references on the simulated machine: rights granted at the prompt stay with their
// reference, a refused prompt grants nothing, and only the machine's own tools run with rights.

#include "SimulatedMachine.h"
#include "platform/Authorization.h"
#include "platform/Tools.h"
#include "sim/ToolsModel.h"

#include <gtest/gtest.h>

using platform::Authorization;

namespace {

void userAnswers(platform::sim::World& world, bool grant)
{
    auto access = world.access();
    access.authorizationGranted = grant;
    world.setAccess(access);
}

} // namespace

TEST(Authorization, RightsStayWithTheirReferenceUntilFreedOrTheMachineIsReset)
{
    tw::test::SimulatedMachine machine;
    const uint64_t first = Authorization::createReference();
    const uint64_t second = Authorization::createReference();
    ASSERT_NE(first, 0u);
    ASSERT_NE(first, second);
    EXPECT_FALSE(Authorization::copyAdminRight(first, "/usr/sbin/diskutil", false)); // no prompt, no right
    EXPECT_TRUE(Authorization::copyAdminRight(first, "/usr/sbin/diskutil", true));
    userAnswers(machine.world(), false);
    EXPECT_TRUE(Authorization::copyAdminRight(first, "/usr/sbin/diskutil", false));
    EXPECT_FALSE(Authorization::copyAdminRight(second, "/usr/sbin/diskutil", true)); // refused
    EXPECT_FALSE(Authorization::copyAdminRight(first, "", true));

    machine.world().reset();
    EXPECT_FALSE(Authorization::copyAdminRight(first, "/usr/sbin/diskutil", false));
    EXPECT_TRUE(Authorization::copyAdminRight(first, "/usr/sbin/diskutil", true)); // still usable
    Authorization::freeReference(first);
    EXPECT_FALSE(Authorization::copyAdminRight(first, "/usr/sbin/diskutil", true));
    Authorization::freeReference(second);
}

TEST(Authorization, OnlySimulatedToolsRunWithRightsAndEveryStartIsRecorded)
{
    tw::test::SimulatedMachine machine;
    const uint64_t reference = Authorization::createReference();
    Authorization::PrivilegedRun run;
    // Without the right for that very program nothing starts.
    EXPECT_FALSE(Authorization::executeWithAdminRight(reference, platform::Tools::kDiskUtility, {"list"}, &run));
    ASSERT_TRUE(Authorization::copyAdminRight(reference, platform::Tools::kDiskUtility, true));
    platform::sim::ToolState("diskutil").setAnswer("list", {0, "/dev/disk0\n"});
    ASSERT_TRUE(Authorization::executeWithAdminRight(reference, platform::Tools::kDiskUtility, {"list"}, &run));
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.output, "/dev/disk0\n");

    // Any other program is recorded, never run.
    ASSERT_TRUE(Authorization::copyAdminRight(reference, "/bin/kill", true));
    ASSERT_TRUE(Authorization::executeWithAdminRight(reference, "/bin/kill", {"-15", "1"}, &run));
    EXPECT_EQ(run.exitStatus, -1);
    EXPECT_TRUE(Authorization::copyAdminRight(reference, "relative/tool", true));
    EXPECT_FALSE(Authorization::executeWithAdminRight(reference, "relative/tool", {}, &run));
    Authorization::freeReference(reference);
}

// Authorisation references on the simulated machine: rights granted at the prompt stay with their
// reference, a refused prompt grants nothing, only the machine's own tools run with rights, a run
// answers the system's status, and the program's place in front is the machine's.

#include "SimulatedMachine.h"
#include "TestEnvironment.h"
#include "platform/Paths.h"
#include "platform/Authorization.h"
#include "platform/Tools.h"
#include "sim/ToolsModel.h"

#include <gtest/gtest.h>

using platform::Authorization;

namespace {

// Reads the whole access record, changes one field and writes it back, so the machine's other
// access settings stay as they were.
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
    // From here on a prompt is refused, so the next success can only come from the right already
    // held by the first reference. The second reference fails although the first holds the same
    // right.
    userAnswers(machine.world(), false);
    EXPECT_TRUE(Authorization::copyAdminRight(first, "/usr/sbin/diskutil", false));
    EXPECT_FALSE(Authorization::copyAdminRight(second, "/usr/sbin/diskutil", true)); // refused
    EXPECT_FALSE(Authorization::copyAdminRight(first, "", true));

    // The reset takes away the granted rights and also the refusal set above: asking without a
    // prompt fails, and a prompt is granted again. The reference itself survives.
    machine.world().reset();
    EXPECT_FALSE(Authorization::copyAdminRight(first, "/usr/sbin/diskutil", false));
    EXPECT_TRUE(Authorization::copyAdminRight(first, "/usr/sbin/diskutil", true)); // still usable
    Authorization::freeReference(first);
    // The user would grant this prompt, as the call before the release shows, so the failure is
    // due to the freed reference.
    EXPECT_FALSE(Authorization::copyAdminRight(first, "/usr/sbin/diskutil", true));
    Authorization::freeReference(second);
}

TEST(Authorization, OnlySimulatedToolsRunWithRightsAndEveryStartIsRecorded)
{
    tw::test::SimulatedMachine machine;
    const uint64_t reference = Authorization::createReference();
    // Reused for all runs below, so each check of it must directly follow the run it belongs to.
    Authorization::PrivilegedRun run;
    // Without the right for that very program nothing starts.
    EXPECT_EQ(Authorization::executeWithAdminRight(reference, platform::Tools::kDiskUtility, {"list"}, &run),
              Authorization::kDenied);
    ASSERT_TRUE(Authorization::copyAdminRight(reference, platform::Tools::kDiskUtility, true));
    platform::sim::ToolState("diskutil").setAnswer("list", {0, "/dev/disk0\n"});
    ASSERT_EQ(Authorization::executeWithAdminRight(reference, platform::Tools::kDiskUtility, {"list"}, &run),
              Authorization::kSuccess);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.output, "/dev/disk0\n");

    // Any other program is recorded, never run.
    ASSERT_TRUE(Authorization::copyAdminRight(reference, "/bin/kill", true));
    ASSERT_EQ(Authorization::executeWithAdminRight(reference, "/bin/kill", {"-15", "1"}, &run),
              Authorization::kSuccess);
    // Success here means that the start was accepted and recorded; the exit status of -1 tells
    // that no program ran behind it.
    EXPECT_EQ(run.exitStatus, -1);
    // The right is granted for a relative path too. The path is turned down only when it is to be
    // started.
    EXPECT_TRUE(Authorization::copyAdminRight(reference, "relative/tool", true));
    EXPECT_EQ(Authorization::executeWithAdminRight(reference, "relative/tool", {}, &run),
              Authorization::kToolExecuteFailure);

    // A start the machine cannot record is a start that failed, and nothing of it is kept.
    const std::vector<std::string> tooLong(70, std::string(1024, 'x'));
    EXPECT_EQ(Authorization::executeWithAdminRight(reference, "/bin/kill", tooLong, &run), Authorization::kInternal);
    const std::string starts = tw::test::readFile(platform::Paths::stateDir() + "/privileged-starts");
    // Not even a part of the oversized start may be in the file, while the earlier one is still
    // there as path and arguments separated by tabs.
    EXPECT_EQ(starts.find("xxxx"), std::string::npos);
    EXPECT_NE(starts.find("/bin/kill\t-15\t1"), std::string::npos) << starts;
    Authorization::freeReference(reference);
}

TEST(Authorization, AScriptedFailureIsAnsweredOnceAndStartsNothing)
{
    tw::test::SimulatedMachine machine;
    const uint64_t reference = Authorization::createReference();
    ASSERT_TRUE(Authorization::copyAdminRight(reference, platform::Tools::kDiskUtility, true));
    platform::sim::ToolState("diskutil").setAnswer("list", {0, "/dev/disk0\n"});
    machine.world().authorization().failNextRun(-60006);
    Authorization::PrivilegedRun run;
    // Filled beforehand to show that a failed run clears the output and does not leave the caller
    // with an older result.
    run.output = "left over";
    EXPECT_EQ(Authorization::executeWithAdminRight(reference, platform::Tools::kDiskUtility, {"list"}, &run), -60006);
    EXPECT_EQ(run.output, "");
    // The tool has an answer ready, so an empty call list proves that the failure came before the
    // tool was started. The identical run below succeeds because the scripted status is used up.
    EXPECT_TRUE(platform::sim::ToolState("diskutil").calls().empty());
    EXPECT_EQ(Authorization::executeWithAdminRight(reference, platform::Tools::kDiskUtility, {"list"}, &run),
              Authorization::kSuccess);
    EXPECT_EQ(platform::sim::ToolState("diskutil").calls().size(), 1u);

    // A new machine has nothing scripted.
    machine.world().authorization().failNextRun(Authorization::kInternal);
    machine.world().reset();
    // The reset dropped the rights together with the scripted failure, so the right has to be
    // granted anew before the run can show that the failure is gone.
    ASSERT_TRUE(Authorization::copyAdminRight(reference, "/bin/kill", true));
    EXPECT_EQ(Authorization::executeWithAdminRight(reference, "/bin/kill", {"-15", "1"}, &run),
              Authorization::kSuccess);
    Authorization::freeReference(reference);
}

TEST(Authorization, FrontmostIsTheMachinesAndAReturnToTheFrontIsRecorded)
{
    tw::test::SimulatedMachine machine;
    EXPECT_TRUE(Authorization::applicationIsFrontmost()); // the empty machine's program is in front
    std::string error;
    ASSERT_TRUE(machine.world().loadScenarioText(R"({"user": {"frontmost": false}})", &error)) << error;
    EXPECT_FALSE(Authorization::applicationIsFrontmost());
    EXPECT_EQ(machine.world().returnsToFront(), 0u);
    Authorization::returnApplicationToFront();
    EXPECT_TRUE(Authorization::applicationIsFrontmost());
    // The program is already in front by now, and the request still counts, which makes two.
    Authorization::returnApplicationToFront();
    EXPECT_EQ(machine.world().returnsToFront(), 2u);
    machine.world().reset();
    EXPECT_EQ(machine.world().returnsToFront(), 0u);
}

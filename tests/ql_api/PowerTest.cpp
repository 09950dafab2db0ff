// The sleep check follows the machine's power messages through its power registration.

#include "ScriptedController.h"
#include "StartedLibraryTest.h"
#include "TestEnvironment.h"
#include "SleepCheck.h"
#include "platform/Power.h"
#include "ql_api/QlApi.h"
#include "sim/World.h"

#include <gtest/gtest.h>

#include <thread>

namespace pm = platform::power_message;
using platform::sim::World;

namespace {
template <class Condition>
void waitFor(Condition condition)
{
    while (!condition())
        std::this_thread::yield();
}

// The simulated power source keeps its registrations, answers and refusal across tests.
class SleepCheck : public StartedLibraryTest {
protected:
    void SetUp() override
    {
        StartedLibraryTest::SetUp();
        World::instance().power().reset();
    }
    void TearDown() override
    {
        StartedLibraryTest::TearDown();
        World::instance().power().reset();
    }
};

TEST_F(SleepCheck, FlagFollowsPowerMessagesWhileRegistered)
{
    installScriptedControllers({});
    QL_API_Initialize();
    waitFor([] { return World::instance().power().registrations() == 1; });

    World::instance().power().send(pm::kCanSystemSleep, 11);
    World::instance().power().send(pm::kSystemWillSleep, 12);
    waitFor([] { return SystemSleepChecker_isInSleep() == 1; });
    World::instance().power().send(pm::kSystemWillPowerOn, 13);
    World::instance().power().send(pm::kSystemHasPoweredOn, 14);
    waitFor([] { return SystemSleepChecker_isInSleep() == 0; });
    // Only the messages that ask are allowed, with their own arguments.
    const auto allows = World::instance().power().allows();
    ASSERT_EQ(allows.size(), 2u);
    EXPECT_EQ(allows[0].second, 11);
    EXPECT_EQ(allows[1].second, 12);

    QL_API_Finalize();
    EXPECT_EQ(World::instance().power().registrations(), 0u);
    installScriptedControllers({});
    QL_API_Initialize();
    waitFor([] { return World::instance().power().registrations() == 1; });
}

TEST_F(SleepCheck, RefusedRegistrationLeavesCommandsFlowing)
{
    World::instance().power().refuseRegistrations(true);
    installScriptedControllers({});
    QL_API_Initialize();
    World::instance().power().send(pm::kSystemWillSleep, 1);
    QL_API_Finalize();  // joins the thread, which ended without a registration
    EXPECT_EQ(SystemSleepChecker_isInSleep(), 0);
    EXPECT_TRUE(World::instance().power().allows().empty());
}

TEST_F(SleepCheck, ProcessEndsWithTheThreadStillRunning)
{
    // The thread uses the simulated machine until it is joined at exit: the join must come
    // before the machine's objects go (ThreadSanitizer reports the race otherwise).
    EXPECT_EQ(tw::test::runHelper(TW_IPC_HELPER, {"exit-running"}), 0);
}

}  // namespace

// The sleep and wake handler over the simulated machine's power management.

#include "SimulatedMachine.h"
#include "devices/core/SleepWakeNotificationHandler.h"
#include "platform/Power.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>

using namespace Kelvor;
namespace message = platform::power_message;

namespace {

// Counts calls of the handlers it makes, and waits for them.
struct Calls {
    // Guards both counters: the handlers change them on the observer's thread while the test waits
    // on its own.
    std::mutex mutex;
    std::condition_variable changed;
    int sleeps = 0;
    int wakes = 0;

    // The returned closure keeps a pointer to this object, so a Calls must outlive the handler
    // object it is given to. The tests declare it first, so it is destroyed last.
    SleepWakeNotificationHandler::Handler onSleep()
    {
        return [this] { bump(sleeps); };
    }
    SleepWakeNotificationHandler::Handler onWake()
    {
        return [this] { bump(wakes); };
    }
    // `counter` must be one of this object's own, since this object's mutex guards the change.
    void bump(int& counter)
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++counter;
        changed.notify_all();
    }
    // Counts are totals since construction, so a second round waits for 2, not 1. Gives false if
    // ten seconds pass first.
    bool waitForWakes(int count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate is tested before the first wait, so a wake that came earlier is not
        // missed.
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return wakes >= count; });
    }
};

class SleepWakeTest : public ::testing::Test {
protected:
    platform::sim::PowerModel& power() { return machine.world().power(); }
    // Each allow is a pair: the connection it was made on, then the argument of the message it
    // answers.
    std::vector<intptr_t> allowedArguments()
    {
        std::vector<intptr_t> arguments;
        for (const auto& allow : power().allows())
            arguments.push_back(allow.second);
        return arguments;
    }

    // As a fixture member it outlives the handlers, which are locals of the test bodies.
    tw::test::SimulatedMachine machine;
};

TEST_F(SleepWakeTest, MessagesReachTheHandlersAndSleepIsAllowedOnTheOwnConnection)
{
    Calls calls;
    SleepWakeNotificationHandler handler;
    handler.addSleepHandler(calls.onSleep());
    handler.addWakeHandler(calls.onWake());
    EXPECT_TRUE(handler.stop()); // idle: nothing to stop, and the handlers stay
    ASSERT_TRUE(handler.start());
    EXPECT_TRUE(handler.start()); // running: no second registration
    EXPECT_EQ(power().registrations(), 1u);

    // The distinct arguments show which messages were answered: 11 and 12 must be allowed, while
    // 13, 14 and 15 get no answer.
    power().send(message::kCanSystemSleep, 11);
    power().send(message::kSystemWillSleep, 12);
    power().send(message::kSystemWillPowerOn, 13);
    power().send(0xE0000999, 14); // another message: only logged
    power().send(message::kSystemHasPoweredOn, 15);
    // Messages are handled in order on the observer: after the wake, the rest is done.
    ASSERT_TRUE(calls.waitForWakes(1));
    // One, though two messages were allowed: the question whether the system can sleep is answered
    // without running the sleep handler.
    EXPECT_EQ(calls.sleeps, 1);
    EXPECT_EQ(allowedArguments(), (std::vector<intptr_t>{11, 12}));
    const auto allows = power().allows();
    EXPECT_EQ(allows[0].first, allows[1].first);

    EXPECT_TRUE(handler.stop());
    EXPECT_EQ(power().registrations(), 0u);

    // Started again, it registers anew and its handlers are still the ones installed.
    ASSERT_TRUE(handler.start());
    // One and not two, because the stop withdrew the earlier registration.
    EXPECT_EQ(power().registrations(), 1u);
    power().send(message::kSystemWillSleep, 16);
    power().send(message::kSystemHasPoweredOn, 17);
    ASSERT_TRUE(calls.waitForWakes(2));
    EXPECT_EQ(calls.sleeps, 2);
    EXPECT_EQ(allowedArguments(), (std::vector<intptr_t>{11, 12, 16}));
}

TEST_F(SleepWakeTest, WillSleepIsAllowedOnlyAfterTheSleepHandlerHasReturned)
{
    // Both promises are declared before the handler, whose closure refers to them. `entered` can
    // be set just once, so this test may send only one sleep message.
    std::promise<void> entered, release;
    std::shared_future<void> released = release.get_future().share();
    Calls calls;
    SleepWakeNotificationHandler handler;
    handler.addSleepHandler([&] {
        entered.set_value();
        // Blocks the observer's thread, not the test's: send has to return while the handler still
        // waits, or the release below would never be reached.
        released.wait();
    });
    handler.addWakeHandler(calls.onWake());
    ASSERT_TRUE(handler.start());
    power().send(message::kSystemWillSleep, 21);
    // Once this is ready the handler is known to be running, so the empty list below is a result
    // and not merely an early look.
    ASSERT_EQ(entered.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(power().allows().empty()); // the system waits for the handler
    release.set_value();
    // The wake is a marker: messages are handled in order, so once its handler has run, the allow
    // for 21 has been recorded.
    power().send(message::kSystemHasPoweredOn, 22);
    ASSERT_TRUE(calls.waitForWakes(1));
    EXPECT_EQ(allowedArguments(), std::vector<intptr_t>{21});
}

TEST_F(SleepWakeTest, EachObjectAnswersOnItsOwnConnectionWithItsOwnHandlers)
{
    Calls first, second;
    // Held by pointer so that it can be destroyed in the middle of the test while the other object
    // keeps running.
    auto a = std::make_unique<SleepWakeNotificationHandler>();
    SleepWakeNotificationHandler b;
    a->addSleepHandler(first.onSleep());
    a->addWakeHandler(first.onWake());
    b.addSleepHandler(second.onSleep());
    b.addWakeHandler(second.onWake());
    ASSERT_TRUE(a->start());
    ASSERT_TRUE(b.start());
    power().send(message::kSystemWillSleep, 31);
    power().send(message::kSystemHasPoweredOn, 32);
    ASSERT_TRUE(first.waitForWakes(1));
    ASSERT_TRUE(second.waitForWakes(1));
    EXPECT_EQ(first.sleeps, 1);
    EXPECT_EQ(second.sleeps, 1);
    const auto allows = power().allows();
    ASSERT_EQ(allows.size(), 2u); // once per connection
    EXPECT_NE(allows[0].first, allows[1].first);

    // A destroyed object's handlers are never called again; the other goes on.
    a.reset();
    // Destruction alone withdrew the registration, without a call to stop.
    EXPECT_EQ(power().registrations(), 1u);
    power().send(message::kSystemWillSleep, 33);
    power().send(message::kSystemHasPoweredOn, 34);
    ASSERT_TRUE(second.waitForWakes(2));
    EXPECT_EQ(first.sleeps, 1);
    EXPECT_EQ(first.wakes, 1);
    EXPECT_EQ(second.sleeps, 2);
}

TEST_F(SleepWakeTest, AHandlerInstalledLaterReplacesTheEarlierOne)
{
    Calls replaced, current;
    SleepWakeNotificationHandler handler;
    handler.addSleepHandler(replaced.onSleep());
    handler.addWakeHandler(replaced.onWake());
    ASSERT_TRUE(handler.start());
    // Exchanged while running: the new handlers must take effect without a restart.
    handler.addSleepHandler(current.onSleep());
    handler.addWakeHandler(current.onWake());
    power().send(message::kSystemWillSleep, 41);
    power().send(message::kSystemHasPoweredOn, 42);
    ASSERT_TRUE(current.waitForWakes(1));
    EXPECT_EQ(current.sleeps, 1);
    EXPECT_EQ(replaced.sleeps, 0);
    EXPECT_EQ(replaced.wakes, 0);
    // An empty handler removes it: the sleep is still allowed.
    handler.addSleepHandler(nullptr);
    power().send(message::kSystemWillSleep, 43);
    power().send(message::kSystemHasPoweredOn, 44);
    // Removing the sleep handler left the wake handler in place, so the wakes reach 2 while the
    // sleeps stay at 1.
    ASSERT_TRUE(current.waitForWakes(2));
    EXPECT_EQ(current.sleeps, 1);
    EXPECT_EQ(allowedArguments(), (std::vector<intptr_t>{41, 43}));
}

TEST_F(SleepWakeTest, ARefusedRegistrationFailsTheStartAndALaterStartTriesAgain)
{
    power().refuseRegistrations(true);
    SleepWakeNotificationHandler handler;
    EXPECT_FALSE(handler.start());
    power().refuseRegistrations(false);
    EXPECT_TRUE(handler.start());
    // The refused attempt left nothing behind that counts as a registration.
    EXPECT_EQ(power().registrations(), 1u);
}

} // namespace

// The window's reads run on the family's thread. The window stops waiting for one when a request of
// it goes unanswered for its time-out, or when the read has spent its limit of its own time; never
// for the time it waited for the library, nor for other threads' waits on the program's clock.
#include "quillet/ReadsOffTheWindow.h"

#include "Eventually.h"
#include "FakeFamily.h"
#include "ManualClockScope.h"
#include "platform/ScsiTaskWatch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

using devicestest::Gate;
using Kelvor::Quillet::ReadsOffTheWindow;
using platform::ScsiTaskWatch;
using std::chrono::seconds;
using Outcome = ReadsOffTheWindow::Outcome;

namespace {

constexpr seconds kLimit{8};

// One request of a read to the controller, as the transport reports it: it took `took` of the
// reading thread's time.
bool request(seconds took, bool unanswered = false)
{
    constexpr platform::RegistryEntryId kController = 7;
    if (!ScsiTaskWatch::mayExecute(kController)) {
        return false;
    }
    platform::Clock::current().sleepFor(took);
    ScsiTaskWatch::taskEnded(kController, unanswered);
    return true;
}

class ReadsOffTheWindowTest : public ::testing::Test {
protected:
    tw::test::ManualClockScope time;
    std::mutex library;
    ReadsOffTheWindow reads{library};
};

// A stopped controller: the caller is answered as soon as one request has gone unanswered, the
// read's later requests are not sent, and the read ends with that told, holding the library until
// then.
TEST_F(ReadsOffTheWindowTest, TheCallerStopsWaitingAtTheFirstUnansweredRequestAndTheRestIsNotSent)
{
    auto rest = std::make_shared<Gate>();
    auto sent = std::make_shared<std::atomic<int>>(0);
    auto told = std::make_shared<std::atomic<int>>(-1);
    const auto start = time.clock().steadyNow();
    const Outcome outcome = reads.run(
        [rest, sent] {
            *sent += request(kLimit, true) ? 1 : 0;
            rest->wait();
            *sent += request(seconds(1)) ? 1 : 0;
        },
        [told](bool unanswered) { *told = unanswered ? 1 : 0; }, platform::Clock::Duration(kLimit));
    EXPECT_EQ(outcome, Outcome::Unanswered);
    EXPECT_EQ(time.clock().steadyNow() - start, kLimit);
    EXPECT_EQ(*told, -1) << "the read is still under way";
    EXPECT_TRUE(reads.busy());
    EXPECT_FALSE(library.try_lock()) << "the read holds the library";

    rest->open();
    EXPECT_TRUE(tw::test::eventually([&] { return told->load() == 1; }));
    EXPECT_TRUE(tw::test::eventually([&] { return !reads.busy(); }));
    EXPECT_EQ(*sent, 1);
    std::lock_guard<std::mutex> free(library);
}

// A slow controller (every request answered in 3 s): the caller is answered once the read has
// spent its limit, and the read runs on to its end; without a limit it is waited for whole.
TEST_F(ReadsOffTheWindowTest, ASlowReadIsLeftAtItsLimitAndWithoutALimitWaitedFor)
{
    auto rest = std::make_shared<Gate>();
    auto told = std::make_shared<std::atomic<int>>(-1);
    const auto start = time.clock().steadyNow();
    EXPECT_EQ(reads.run(
                  [rest] {
                      for (int i = 0; i < 3; ++i) {
                          request(seconds(3));
                      }
                      rest->wait();
                      request(seconds(3));
                  },
                  [told](bool unanswered) { *told = unanswered ? 1 : 0; }, platform::Clock::Duration(kLimit)),
              Outcome::TookLong);
    EXPECT_EQ(time.clock().steadyNow() - start, seconds(9));
    rest->open();
    EXPECT_TRUE(tw::test::eventually([&] { return told->load() == 0; }));

    EXPECT_EQ(reads.run(
                  [] {
                      for (int i = 0; i < 6; ++i) {
                          request(seconds(3));
                      }
                  },
                  [](bool) {}, std::nullopt),
              Outcome::Ended);
}

// Neither the time a read waits for the library (a probe's request under way) nor another
// thread's wait while the read runs is the read's: on the program's clock, which every thread's
// sleep advances, the read is still waited for to its end.
TEST_F(ReadsOffTheWindowTest, OnlyTheReadsOwnTimeCounts)
{
    auto taken = std::make_shared<Gate>();
    auto midRead = std::make_shared<Gate>();
    auto othersSlept = std::make_shared<Gate>();
    std::thread probe([&] {
        std::lock_guard<std::mutex> held(library);
        taken->open();
        // The read is queued behind the library: this request of the probe's is under way.
        ASSERT_TRUE(tw::test::eventually([&] { return reads.busy(); }));
        platform::Clock::current().sleepFor(3 * kLimit);
    });
    std::thread other([&] {
        ASSERT_TRUE(midRead->wait());
        platform::Clock::current().sleepFor(3 * kLimit);
        othersSlept->open();
    });
    ASSERT_TRUE(taken->wait());
    bool told = false;
    const Outcome outcome = reads.run(
        [midRead, othersSlept] {
            request(seconds(1));
            midRead->open();
            othersSlept->wait();
            request(seconds(1));
        },
        [&told](bool) { told = true; }, platform::Clock::Duration(kLimit));
    probe.join();
    other.join();
    EXPECT_EQ(outcome, Outcome::Ended);
    EXPECT_TRUE(told);
}

TEST_F(ReadsOffTheWindowTest, NothingRunsOnceStopped)
{
    reads.stop();
    bool ran = false;
    EXPECT_EQ(reads.run([&] { ran = true; }, [](bool) {}, std::nullopt), Outcome::Stopped);
    EXPECT_FALSE(ran);
}

} // namespace

// The window's reads run on the family's thread: the window stops waiting for one that has run its
// limit since it took the library, and never for the time it waited for the library.
#include "quillet/ReadsOffTheWindow.h"

#include "Eventually.h"
#include "FakeFamily.h"
#include "ManualClockScope.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

using Kelvor::Quillet::ReadsOffTheWindow;
using devicestest::Gate;
using std::chrono::seconds;

namespace {

constexpr seconds kLimit{8};

class ReadsOffTheWindowTest : public ::testing::Test {
protected:
    tw::test::ManualClockScope time;
    std::mutex library;
    ReadsOffTheWindow reads{library};
};

// A read that runs past the limit (a request ran out its time-out and the next one is under way):
// the caller is answered at the limit, told first, and the read ends on its own afterwards,
// holding the library until then.
TEST_F(ReadsOffTheWindowTest, TheCallerStopsWaitingAtTheLimitAndTheReadEndsOnItsOwn)
{
    auto rest = std::make_shared<Gate>();
    auto ended = std::make_shared<std::atomic<bool>>(false);
    bool abandoned = false;
    const auto start = time.clock().steadyNow();
    const bool read = reads.run(
        [rest] {
            platform::Clock::current().sleepFor(kLimit);
            rest->wait();
        },
        [ended] { *ended = true; }, platform::Clock::Duration(kLimit), [&] { abandoned = true; });
    EXPECT_FALSE(read);
    EXPECT_TRUE(abandoned);
    EXPECT_EQ(time.clock().steadyNow() - start, kLimit);
    EXPECT_FALSE(*ended);
    EXPECT_FALSE(library.try_lock()) << "the read holds the library";

    rest->open();
    EXPECT_TRUE(tw::test::eventually([&] { return ended->load(); }));
    std::lock_guard<std::mutex> free(library);
}

// The time a read waits for the library (a probe's request under way) is not the read's: it is
// waited for, and so is a read without a limit however long it takes.
TEST_F(ReadsOffTheWindowTest, OnlyTheReadsOwnTimeCountsAndWithoutALimitItIsWaitedFor)
{
    auto taken = std::make_shared<Gate>();
    auto release = std::make_shared<Gate>();
    std::thread probe([&] {
        std::lock_guard<std::mutex> held(library);
        taken->open();
        release->wait();
        platform::Clock::current().sleepFor(3 * kLimit);
    });
    ASSERT_TRUE(taken->wait());
    bool abandoned = false;
    bool ended = false;
    release->open();
    EXPECT_TRUE(reads.run([] {}, [&] { ended = true; }, platform::Clock::Duration(kLimit), [&] { abandoned = true; }));
    EXPECT_TRUE(ended);
    EXPECT_FALSE(abandoned);
    probe.join();

    ended = false;
    const auto start = time.clock().steadyNow();
    EXPECT_TRUE(reads.run([] { platform::Clock::current().sleepFor(3 * kLimit); }, [&] { ended = true; },
                          std::nullopt, [&] { abandoned = true; }));
    EXPECT_TRUE(ended);
    EXPECT_FALSE(abandoned);
    EXPECT_EQ(time.clock().steadyNow() - start, 3 * kLimit);
}

TEST_F(ReadsOffTheWindowTest, NothingRunsOnceStopped)
{
    reads.stop();
    bool ran = false;
    EXPECT_FALSE(reads.run([&] { ran = true; }, [] {}, std::nullopt, [] {}));
    EXPECT_FALSE(ran);
}

} // namespace

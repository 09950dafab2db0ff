#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono;
using platform::Clock;
using platform::ManualClock;

TEST(ManualClock, SleepsAdvanceTimeAtOnceAndAreRecordedFromAnyThread)
{
    auto clock = std::make_shared<ManualClock>();
    auto previous = Clock::install(clock);
    const auto wallStart = clock->now();
    const auto steadyStart = clock->steadyNow();

    Clock::sleepMs(10);
    std::thread other([] { Clock::current().sleepFor(seconds(2)); });
    other.join();
    Clock::sleepUs(500);

    EXPECT_EQ(clock->now() - wallStart, microseconds(2'010'500));
    EXPECT_EQ(clock->steadyNow() - steadyStart, microseconds(2'010'500));
    ASSERT_EQ(clock->sleeps().size(), 3u);
    EXPECT_EQ(clock->sleeps()[1], seconds(2));
    EXPECT_EQ(clock->totalSlept(), microseconds(2'010'500));

    // Moving the wall clock (a date change) leaves monotonic time alone.
    clock->setNow(wallStart - hours(24));
    EXPECT_EQ(clock->steadyNow() - steadyStart, microseconds(2'010'500));
    clock->advance(minutes(1));
    EXPECT_EQ(clock->now(), wallStart - hours(24) + minutes(1));
    EXPECT_EQ(clock->sleeps().size(), 3u);

    Clock::install(previous);
}

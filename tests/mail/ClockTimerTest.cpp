// The timer on the process clock, repeating: one timeout per due turn whatever periods were
// missed, a whole period after each, a new period when the interval changes, and a receiver that
// stops it ends it.

#include "ManualClockScope.h"

#include <mail/ClockTimer.h>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using std::chrono::milliseconds;

class RepeatingClockTimer : public ::testing::Test {
protected:
    void SetUp() override
    {
        timer.setSingleShot(false);
        timer.setInterval(1000);
        QObject::connect(&timer, &ClockTimer::timeout, [this] { ++timeouts; });
    }

    tw::test::ManualClockScope time;
    ClockTimer timer;
    int timeouts = 0;
};

TEST_F(RepeatingClockTimer, FiresOncePerDueTurnThenWaitsAWholePeriod)
{
    timer.start();
    time.clock().advance(milliseconds(999));
    EXPECT_EQ(timer.fireDue(), 0);
    time.clock().advance(milliseconds(1));
    EXPECT_EQ(timer.fireDue(), 1);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.pending(), 1);
    EXPECT_EQ(timer.remainingTime(), 1000);

    // Three periods missed: one timeout, and the next period counts from now.
    time.clock().advance(milliseconds(3500));
    EXPECT_EQ(timer.fireDue(), 1);
    EXPECT_EQ(timer.remainingTime(), 1000);
    EXPECT_EQ(timeouts, 2);
}

TEST_F(RepeatingClockTimer, ANewIntervalStartsANewPeriodAndAZeroOneFiresOncePerTurn)
{
    timer.start();
    time.clock().advance(milliseconds(600));
    timer.setInterval(500);
    EXPECT_EQ(timer.remainingTime(), 500);

    timer.setInterval(-5);
    EXPECT_EQ(timer.interval(), 0);
    EXPECT_EQ(timer.fireDue(), 1) << "a period of nothing is due at once, but only once per turn";
    EXPECT_EQ(timer.fireDue(), 1);
    EXPECT_EQ(timeouts, 2);
}

TEST_F(RepeatingClockTimer, AReceiverThatStopsItEndsIt)
{
    QObject::connect(&timer, &ClockTimer::timeout, &timer, &ClockTimer::stop);
    timer.start();
    time.clock().advance(milliseconds(1000));
    EXPECT_EQ(timer.fireDue(), 1);
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(timer.remainingTime(), -1);
    time.clock().advance(milliseconds(5000));
    EXPECT_EQ(timer.fireDue(), 0);
}

} // namespace

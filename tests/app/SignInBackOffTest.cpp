// The sign-in's back-off on the manual clock: the waits after each refusal, their rounding, and
// the fresh start after a success.

#include "app/SignInBackOff.h"

#include "ManualClockScope.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

TEST(SignInBackOff, ThreeFreeAttemptsThenAWaitThatDoublesUpToFiveMinutes)
{
    tw::test::ManualClockScope time;
    SignInBackOff backOff;
    EXPECT_EQ(backOff.secondsToWait(), 0);
    // The wait after the first to the tenth refusal in a row.
    const std::vector<int> waits = {0, 0, 5, 10, 20, 40, 80, 160, 300, 300};
    for (size_t refusal = 0; refusal < waits.size(); ++refusal) {
        backOff.recordRefusal();
        EXPECT_EQ(backOff.secondsToWait(), waits[refusal]) << "after refusal " << refusal + 1;
        time.clock().advance(std::chrono::seconds(waits[refusal]));
        EXPECT_EQ(backOff.secondsToWait(), 0);
    }
    // Many more refusals stay at the longest wait.
    for (int refusal = 0; refusal < 40; ++refusal)
        backOff.recordRefusal();
    EXPECT_EQ(backOff.secondsToWait(), SignInBackOff::kLongestWaitSeconds);

    backOff.recordSuccess();
    EXPECT_EQ(backOff.refusals(), 0);
    EXPECT_EQ(backOff.secondsToWait(), 0);
    backOff.recordRefusal();
    EXPECT_EQ(backOff.secondsToWait(), 0) << "a success starts the count anew";
}

TEST(SignInBackOff, WaitIsShownInWholeSecondsRoundedUp)
{
    tw::test::ManualClockScope time;
    SignInBackOff backOff;
    for (int i = 0; i < SignInBackOff::kFreeAttempts; ++i)
        backOff.recordRefusal();
    time.clock().advance(std::chrono::milliseconds(100));
    EXPECT_EQ(backOff.secondsToWait(), 5);
    time.clock().advance(std::chrono::milliseconds(4000));
    EXPECT_EQ(backOff.secondsToWait(), 1);
    time.clock().advance(std::chrono::milliseconds(899));
    EXPECT_EQ(backOff.secondsToWait(), 1);
    time.clock().advance(std::chrono::milliseconds(1));
    EXPECT_EQ(backOff.secondsToWait(), 0);
}

} // namespace

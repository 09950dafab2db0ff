// The initialisation tasks of a two-bay device on the manual clock: the quick first-usage pass
// and the full initialisation with its 120 s give-up.

#include "TwoBayFixture.h"

#include <chrono>

using namespace Kelvor;
using std::chrono::milliseconds;
using std::chrono::seconds;

namespace {

class TwoBayInitTasksTest : public tw::test::TwoBayTest {
protected:
    /** Waits (real time, bounded) for a task's result. */
    static bool finished(const std::shared_future<bool>& result)
    {
        return result.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    }
};

TEST_F(TwoBayInitTasksTest, FirstUsageOnAReadyDeviceReadsTheControllerAndNothingMore)
{
    auto enclosure = plug();
    auto device = ready(enclosure);
    const int resets = device->resets;
    const auto& result = device->safePrepareForFirstUsage();
    ASSERT_TRUE(finished(result));
    EXPECT_TRUE(result.get());
    EXPECT_EQ(device->resets, resets) << "the cache was valid already";
}

TEST_F(TwoBayInitTasksTest, FirstUsageGivesUpAtTheFirstObstacle)
{
    struct Case {
        const char* what;
        std::function<void(platform::sim::TwoBayEnclosure&)> setUp;
        bool result;
    };
    const Case cases[] = {
        {"a fresh device is read", [](platform::sim::TwoBayEnclosure&) {}, true},
        {"the device initialises", [](platform::sim::TwoBayEnclosure& e) { e.setInitialising(seconds(10)); }, false},
        {"no controller answers",
         [](platform::sim::TwoBayEnclosure& e) {
             e.addFault({platform::sim::TwoBayFaultKind::NoAnswer, {0x03}, 0, {}});
         },
         false},
        {"input reports wait", [](platform::sim::TwoBayEnclosure& e) { e.setFanState(0, 1); }, false},
        {"the cache cannot be reset",
         [](platform::sim::TwoBayEnclosure& e) {
             e.addFault({platform::sim::TwoBayFaultKind::NoAnswer, {0x01}, 0, {}});
         },
         false},
        {"the device is gone", [](platform::sim::TwoBayEnclosure& e) { e.unplug(); }, false},
    };
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::sim::TwoBayEnclosureConfig config;
        config.serial = "TB-FIRST-" + std::to_string(++serial);
        auto enclosure = plug(config);
        auto device = open(enclosure);
        c.setUp(*enclosure);
        ASSERT_TRUE(reportsDelivered(enclosure));
        const auto start = clock.clock().steadyNow();
        const auto& result = device->safePrepareForFirstUsage();
        ASSERT_TRUE(finished(result));
        EXPECT_EQ(result.get(), c.result);
        EXPECT_LT(clock.clock().steadyNow() - start, seconds(5)) << "one pass, no waiting";
        EXPECT_EQ(device->isMinConfigurationValid(), c.result);
    }
}

TEST_F(TwoBayInitTasksTest, FullInitWaitsOutTheDevicesInitialisation)
{
    auto enclosure = plug();
    enclosure->setInitialising(seconds(10));
    auto device = open(enclosure);
    const auto start = clock.clock().steadyNow();
    const auto& result = device->safeFullInit();
    ASSERT_TRUE(finished(result));
    EXPECT_TRUE(result.get());
    const auto took = clock.clock().steadyNow() - start;
    EXPECT_GE(took, seconds(10));
    // Then at most one initialisation pause too many, the settling pause, the controller pause
    // and the reads of the cache (disk information takes 350 ms a request).
    EXPECT_LT(took, seconds(10) + milliseconds(150 + 2500 + 100) + seconds(4));
    EXPECT_TRUE(device->isMinConfigurationValid());
}

TEST_F(TwoBayInitTasksTest, FullInitGivesUpAfterTwoMinutesOfInitialisation)
{
    auto enclosure = plug();
    enclosure->setInitialising(std::chrono::hours(24));
    auto device = open(enclosure);
    clock.clock().clearSleeps();
    const auto start = clock.clock().steadyNow();
    const auto& result = device->safeFullInit();
    ASSERT_TRUE(finished(result));
    EXPECT_FALSE(result.get());
    const auto took = clock.clock().steadyNow() - start;
    EXPECT_GE(took, seconds(120));
    EXPECT_LT(took, seconds(121));
    // The two minutes are the task's own pauses on the platform clock: none of it is waited in
    // real time, so the test takes none.
    EXPECT_GE(clock.clock().totalSlept(), seconds(120));
    EXPECT_FALSE(device->isMinConfigurationValid());
}

TEST_F(TwoBayInitTasksTest, FullInitDrainsInputReportsWithoutFollowUps)
{
    auto enclosure = plug();
    auto device = open(enclosure);
    enclosure->setFanState(0, 1);
    enclosure->setBayState(1, 2);
    ASSERT_TRUE(reportsDelivered(enclosure));
    enclosure->clearRequests();
    const auto& result = device->safeFullInit();
    ASSERT_TRUE(finished(result));
    EXPECT_TRUE(result.get());
    EXPECT_FALSE(device->containsInputReports());
    // The controller was read first, then the reports drained; the cache reset read the rest.
    const auto cache = device->cacheCopy();
    EXPECT_EQ(cache.hddStates, (HDDStateMap{{0, 0}, {1, 2}}));
    EXPECT_EQ(cache.fanStates, (FanStateMap{{0, FanState{1}}}));
}

TEST_F(TwoBayInitTasksTest, FullInitEndsWhenTheDeviceThatWentIsReleased)
{
    auto enclosure = plug();
    enclosure->setInitialising(std::chrono::hours(24));
    auto device = open(enclosure);
    const auto& result = device->safeFullInit();
    // A removed device still validates while its service is held (its registry entry id still
    // reads); the removal handling releases it, and the task's next check finds it gone.
    enclosure->unplug();
    device->safeRelease();
    ASSERT_TRUE(finished(result));
    EXPECT_FALSE(result.get());
}

TEST_F(TwoBayInitTasksTest, EachTaskStartsOncePerDevice)
{
    auto enclosure = plug();
    auto device = open(enclosure);
    const std::shared_future<bool>& first = device->safeFullInit();
    const std::shared_future<bool>& second = device->safeFullInit();
    EXPECT_EQ(&first, &second);
    ASSERT_TRUE(finished(first));
    enclosure->clearRequests();
    const std::shared_future<bool>& third = device->safeFullInit();
    EXPECT_EQ(&third, &first);
    EXPECT_TRUE(third.get());
    EXPECT_TRUE(enclosure->requests().empty()) << "no second run";

    // A released device starts nothing and answers false.
    auto other = open(plug([] {
        platform::sim::TwoBayEnclosureConfig config;
        config.serial = "TB-RELEASED";
        return config;
    }()));
    other->safeRelease();
    const auto& refused = other->safePrepareForFirstUsage();
    ASSERT_TRUE(finished(refused));
    EXPECT_FALSE(refused.get());
}

TEST_F(TwoBayInitTasksTest, ReleaseEndsARunningFullInitQuickly)
{
    auto enclosure = plug();
    enclosure->setInitialising(std::chrono::hours(24));
    auto device = open(enclosure);
    const auto& result = device->safeFullInit();
    clock.clock().clearSleeps();
    device->safeRelease();
    ASSERT_EQ(result.wait_for(std::chrono::seconds(0)), std::future_status::ready) << "joined";
    EXPECT_FALSE(result.get());
    // The task ended at its next check: it did not wait out the device's initialisation first.
    EXPECT_LT(clock.clock().totalSlept(), seconds(5));
}

} // namespace

// The drive hot-plug handler over drives plugged into the simulated machine.

#include "DriveTestSupport.h"
#include "HidTestSupport.h"
#include "devices/core/DriveHotPlugRemovalHandler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace Kelvor;
using tw::test::driveConfig;

namespace {

// What the handlers heard, in order.
struct Heard {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> events;

    void add(const std::string& event)
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(event);
        changed.notify_all();
    }
    bool waitFor(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return events.size() >= count; });
    }
    std::vector<std::string> all()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }
};

class DriveHotPlugTest : public ::testing::Test {
protected:
    platform::sim::DriveBay& drives() { return machine.world().drives(); }
    tw::test::SimulatedMachine machine;
};

TEST_F(DriveHotPlugTest, EachWholeDiskArrivesAndLeavesOnceWithTheDiskHandlerFirst)
{
    drives().plug(driveConfig("disk3", {"Present"}));
    Heard heard;
    auto handler = std::make_unique<DriveHotPlugRemovalHandler>();
    ASSERT_TRUE(handler->registerArrivalHandler([&] { heard.add("arrived"); }));
    ASSERT_TRUE(handler->registerRemovalHandler([&] { heard.add("removed"); }));
    ASSERT_TRUE(handler->registerArrivalHandler(
        [&](const platform::DiskRef& disk) { heard.add("disk arrived " + disk->bsdName()); }));
    ASSERT_TRUE(handler->registerRemovalHandler(
        [&](const platform::DiskRef& disk) { heard.add("disk removed " + disk->bsdName()); }));

    // Two partitions, but one whole disk: one arrival.
    drives().plug(driveConfig("disk4", {"A", "B"}));
    ASSERT_TRUE(heard.waitFor(2));
    drives().unplug("disk4");
    ASSERT_TRUE(heard.waitFor(4));
    // A disk that was there before the handler started is heard going, not coming.
    drives().unplug("disk3");
    ASSERT_TRUE(heard.waitFor(6));
    // Notifications stay armed for the next drive; events are handled in order, so nothing
    // else came in between.
    drives().plug(driveConfig("disk5"));
    ASSERT_TRUE(heard.waitFor(8));
    EXPECT_EQ(heard.all(),
              (std::vector<std::string>{"disk arrived disk4", "arrived", "disk removed disk4", "removed",
                                        "disk removed disk3", "removed", "disk arrived disk5", "arrived"}));
    // Once the observer has stopped, every registry object it was handed has been given back.
    handler.reset();
    EXPECT_EQ(machine.world().registry().totalReferences(), 0u);
}

// A whole disk is reported once its "BSD Name" is a text, even an empty one, which names no disk
// object; one without the property is not reported.
TEST_F(DriveHotPlugTest, AWholeDiskWithANameTextIsReportedEvenWithoutADiskObject)
{
    Heard heard;
    DriveHotPlugRemovalHandler handler;
    ASSERT_TRUE(handler.registerArrivalHandler([&] { heard.add("arrived"); }));
    ASSERT_TRUE(handler.registerArrivalHandler(
        [&](const platform::DiskRef& disk) { heard.add("disk arrived " + disk->bsdName()); }));
    auto& registry = machine.world().registry();
    const platform::PropertyValue whole = platform::PropertyValue::boolean(true);
    registry.add(0, {"IOMedia", {}, "", {{"Whole", whole}}});
    registry.add(0, {"IOMedia", {}, "", {{"Whole", whole}, {"BSD Name", platform::PropertyValue::number(4)}}});
    registry.add(0, {"IOMedia", {}, "", {{"Whole", whole}, {"BSD Name", ""}}});
    ASSERT_TRUE(heard.waitFor(1));
    // A named disk after them: once it is heard, nothing of the three can still be on its way.
    drives().plug(driveConfig("disk4"));
    ASSERT_TRUE(heard.waitFor(3));
    EXPECT_EQ(heard.all(), (std::vector<std::string>{"arrived", "disk arrived disk4", "arrived"}));
}

TEST_F(DriveHotPlugTest, AnEmptyHandlerAloneStartsNothing)
{
    DriveHotPlugRemovalHandler handler;
    EXPECT_FALSE(handler.registerArrivalHandler(DriveHotPlugRemovalHandler::Handler()));
    EXPECT_FALSE(handler.registerRemovalHandler(DriveHotPlugRemovalHandler::DiskHandler()));

    // Once one is stored, the observer starts; a second registration finds it running.
    std::atomic<int> arrivals{0};
    EXPECT_TRUE(handler.registerArrivalHandler([&] { ++arrivals; }));
    EXPECT_TRUE(handler.registerRemovalHandler(DriveHotPlugRemovalHandler::Handler()));
    drives().plug(driveConfig("disk4"));
    EXPECT_TRUE(tw::test::eventually([&] { return arrivals == 1; }));
}

TEST_F(DriveHotPlugTest, DestructionWaitsForARunningHandler)
{
    std::mutex gate;
    std::unique_lock<std::mutex> closed(gate, std::defer_lock);
    std::atomic<bool> entered{false}, returned{false}, destroyedAfterReturn{false};
    auto handler = std::make_unique<DriveHotPlugRemovalHandler>();
    ASSERT_TRUE(handler->registerArrivalHandler([&] {
        entered = true;
        std::lock_guard<std::mutex> wait(gate);
        returned = true;
    }));
    closed.lock(); // after registering: a registration waits for running handlers
    drives().plug(driveConfig("disk4"));
    ASSERT_TRUE(tw::test::eventually([&] { return entered.load(); }));
    std::thread destroyer([&] {
        handler.reset();
        destroyedAfterReturn = returned.load();
    });
    // Give the destroyer the chance to reach the wait before the handler may return.
    for (int i = 0; i < 10000 && !destroyedAfterReturn; ++i)
        std::this_thread::yield();
    closed.unlock();
    destroyer.join();
    EXPECT_TRUE(destroyedAfterReturn);
}

} // namespace

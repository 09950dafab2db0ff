// The HID family's event aggregator over adapters of simulated enclosures: captures on its worker
// as the adapters signal, the RAID set-up steps it runs, what it does not capture, its shutdown,
// and the callbacks that reach it from outside the adapter's cache lock. Part of the
// ThreadSanitizer pass.

#include "HidFamilyFixture.h"
#include "devices/hid/AbstractHIDLegendEventAggregator.h"
#include "devices/hid/Diradov2/BridgeWrapper.h"

#include <future>

using namespace Kelvor;
using tw::test::eventually;

namespace {

class HidAggregatorTest : public tw::test::HidFamilyTest {
protected:
    std::string events(uint8_t adapterId = 1, bool* found = nullptr)
    {
        char* out = nullptr;
        const bool held = aggregator.getEvent(publicAdapter, adapterId, &out);
        if (found)
            *found = held;
        std::string text = out ? out : "";
        delete[] out;
        return text;
    }
    /** A slot's disk goes missing in the enclosure, and the adapter reads the news. */
    void diskLeaves(uint8_t slot)
    {
        enclosure->firmware([slot](auto& firmware) { firmware.setSlotState(slot, 1); });
        inner->fetchEvents();
    }

    AbstractHIDLegendEventAggregator aggregator{std::make_unique<Diradov2::Constants>()};
};

size_t count(const std::string& text, const std::string& part)
{
    size_t found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

TEST_F(HidAggregatorTest, CapturesOnItsWorkerWhenAnAdapterSignals)
{
    openPrepared();
    bool found = true;
    EXPECT_EQ(events(1, &found), "<Events/>");
    EXPECT_FALSE(found) << "never signalled: no history";

    aggregator.doEventSignal(publicAdapter);
    ASSERT_TRUE(eventually([&] {
        bool held = false;
        events(1, &held);
        return held;
    })) << "the first capture is the baseline";
    EXPECT_EQ(events(), "<Events/>");

    // Signalled twice: two captures in order; the second finds nothing new.
    diskLeaves(1);
    aggregator.doEventSignal(publicAdapter);
    aggregator.doEventSignal(publicAdapter);
    std::string seen;
    ASSERT_TRUE(eventually([&] {
        seen += events();
        return seen.find("<Event>") != std::string::npos;
    }));
    EXPECT_EQ(count(seen, "<DeviceID>2</DeviceID>"), 1u) << seen;
    EXPECT_EQ(events(), "<Events/>");
}

TEST_F(HidAggregatorTest, CapturesNothingWhileTheHostSleepsAndResetsAnUnconfiguredCache)
{
    openPublic();
    inner->stopEventThread();
    ASSERT_FALSE(publicAdapter->isMinConfigurationValid());
    inner->simulateSleep();
    EXPECT_FALSE(aggregator.resetCacheAndCheckForChanges(publicAdapter));
    EXPECT_EQ(inner->resets, 0);

    inner->simulateWake();
    EXPECT_FALSE(aggregator.resetCacheAndCheckForChanges(publicAdapter));
    EXPECT_EQ(inner->resets, 1);
    bool found = true;
    EXPECT_EQ(events(1, &found), "<Events/>");
    EXPECT_FALSE(found);

    aggregator.resetCacheAndCheckForChanges(publicAdapter);
    EXPECT_EQ(events(1, &found), "<Events/>");
    EXPECT_TRUE(found) << "the baseline";
    EXPECT_FALSE(aggregator.resetCacheAndCheckForChanges(nullptr));
}

TEST_F(HidAggregatorTest, RunsTheRAIDSetUpStepOfTheAdaptersStatus)
{
    openPrepared();
    const auto status = [&] { return publicAdapter->getRAIDSetupStatus(); };
    // A queued push runs the step of the status the adapter has when the worker takes it, so each
    // status is set only once the pushes before it have run: the queue then no longer holds the
    // adapter.
    const auto queuedStepsRun = [&] { return eventually([&] { return publicAdapter.use_count() == 1; }); };

    // Statuses without a step are taken and left as they are.
    for (RaidSetupStatus idle : {RaidSetupStatus::Idle, RaidSetupStatus::Executed}) {
        inner->setRaidSetupStatus(idle);
        ASSERT_TRUE(aggregator.pushRAIDSetupState(publicAdapter));
        ASSERT_TRUE(aggregator.pushRAIDSetupState(publicAdapter));
        ASSERT_TRUE(queuedStepsRun());
        EXPECT_EQ(status(), idle);
    }
    inner->setRaidSetupStatus(RaidSetupStatus::Aborted);
    ASSERT_TRUE(aggregator.pushRAIDSetupState(publicAdapter));
    ASSERT_TRUE(queuedStepsRun());
    EXPECT_EQ(status(), RaidSetupStatus::Idle) << "finished";

    inner->setRaidSetupStatus(RaidSetupStatus::Requested);
    ASSERT_TRUE(aggregator.pushRAIDSetupState(publicAdapter));
    ASSERT_TRUE(queuedStepsRun());
    EXPECT_EQ(status(), RaidSetupStatus::InProgress) << "prepared";
}

TEST_F(HidAggregatorTest, EndsWithAdaptersStillWaiting)
{
    openPrepared();
    {
        AbstractHIDLegendEventAggregator ending(std::make_unique<Diradov2::Constants>());
        for (int i = 0; i < 50; ++i) {
            ending.doEventSignal(publicAdapter);
            ending.pushRAIDSetupState(publicAdapter);
        }
    }
    // The adapter is the test's alone again.
    EXPECT_TRUE(eventually([&] { return publicAdapter.use_count() == 1; }));
}

TEST_F(HidAggregatorTest, NoEventCallbackRunsUnderTheAdaptersCacheLock)
{
    openPrepared();
    std::atomic<int> calls{0};
    std::atomic<int> underLock{0};
    std::shared_mutex& cacheMutex = inner->cacheMutexForTest();
    publicAdapter->addEventCallback([&] {
        ++calls;
        // Another thread can take the lock exclusively only when this thread holds none of it.
        const bool free = std::async(std::launch::async, [&] {
                              for (int attempt = 0; attempt < 100000; ++attempt) {
                                  if (cacheMutex.try_lock()) {
                                      cacheMutex.unlock();
                                      return true;
                                  }
                                  std::this_thread::yield();
                              }
                              return false;
                          }).get();
        if (!free)
            ++underLock;
    });
    diskLeaves(0);
    EXPECT_GT(calls.load(), 0);
    EXPECT_EQ(underLock.load(), 0);
}

} // namespace

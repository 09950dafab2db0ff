// Event retrieval once a second in both behaviours, sleep and wake around it, and the
// message-queue link with the desktop tool suite played by a helper process.

#include "ChildProcess.h"
#include "HidFamilyFixture.h"
#include "platform/Power.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <pthread.h>
#include <string>

using namespace tw::test;
using namespace std::chrono_literals;
using Kelvor::EventBehavior;

namespace {

/** The manual clock, noting the length of every wait on a condition that the adapter's IPC thread
 *  begins. */
class LinkWaitsClock final : public platform::Clock {
public:
    explicit LinkWaitsClock(platform::ManualClock& inner) : inner_(inner) {}

    WallTime now() const override { return inner_.now(); }
    SteadyTime steadyNow() const override { return inner_.steadyNow(); }
    SteadyTime threadNow() const override { return inner_.threadNow(); }
    void sleepFor(Duration duration) override { inner_.sleepFor(duration); }
    bool waitOn(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, Duration duration,
                const std::function<bool()>& ready) override
    {
        char name[16] = {};
        pthread_getname_np(pthread_self(), name, sizeof(name));
        if (std::string(name) == "hid-ipc-reader") {
            const std::lock_guard<std::mutex> guard(mutex_);
            waits_.push_back(duration);
        }
        return inner_.waitOn(condition, lock, duration, ready);
    }
    std::vector<Duration> waits() const
    {
        const std::lock_guard<std::mutex> guard(mutex_);
        return waits_;
    }

private:
    platform::ManualClock& inner_;
    mutable std::mutex mutex_;
    std::vector<Duration> waits_;
};

class HidEventRetrievalTest : public HidFamilyTest {
protected:
    void SetUp() override
    {
        open();
        adapter->addEventCallback([this] { ++callbacks; });
        adapter->finishInitialization();
        enclosure->clearLog();
        manualClock().clearSleeps();
    }
    // The adapter goes before the counter its callback reaches.
    void TearDown() override { adapter.reset(); }
    /** Moves time on and lets every event job due by then run. */
    void advance(std::chrono::microseconds step)
    {
        manualClock().advance(step);
        ASSERT_TRUE(adapter->runDueJobs());
    }
    /** Until the next run of the event job. */
    void nextRun() { advance(1s); }
    size_t eventRequests() const
    {
        const auto requests = enclosure->requests();
        return static_cast<size_t>(std::count(requests.begin(), requests.end(), get(8, {3})));
    }
    template <typename Change> void onEnclosure(Change change) { enclosure->firmware(change); }

    std::atomic<int> callbacks{0};
};

TEST_F(HidEventRetrievalTest, PolledEventsAreQueuedAndAnnouncedOncePerRun)
{
    onEnclosure([](auto& f) {
        f.setTemperature(1, 1);
        f.setPowerMode(1);
    });
    nextRun();
    EXPECT_EQ(adapter->takeInputReports(), (std::vector<Bytes>{{2, 1, 1}, {5, 1}}));
    EXPECT_EQ(enclosure->requests(), (std::vector<Bytes>{get(8, {3}), get(8, {3}), get(8, {3})}));
    EXPECT_EQ(callbacks, 1);
    const std::vector<double> sleeps = clock.sleepsMs();
    EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 10.0), 2);

    nextRun(); // nothing new: one request, no announcement
    EXPECT_EQ(eventRequests(), 4u);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(HidEventRetrievalTest, AnEventAnsweredAsAWholePacketLosesItsTypeByte)
{
    onEnclosure([](auto& f) {
        f.setWholeEventAnswers(true);
        f.setTemperature(0, 2);
    });
    nextRun();
    onEnclosure([](auto& f) {
        f.setWholeEventAnswers(false);
        f.queueEvent({3, 1, 2}); // a fan's event of three bytes: it stays as it is
    });
    nextRun();
    EXPECT_EQ(adapter->takeInputReports(), (std::vector<Bytes>{{2, 2, 0}, {3, 1, 2}}));
}

TEST_F(HidEventRetrievalTest, ARunHandsOverEveryPendingEventAndAnnouncesThemOnce)
{
    // The runs are made on this thread: a run of the job's own, fallen due during another's
    // pauses, would otherwise still be asking while the log is read.
    adapter->stopEventThread();
    ASSERT_TRUE(adapter->runDueJobs());
    for (const EventBehavior behavior :
         {EventBehavior::NoEventPacketOnPacketRequest, EventBehavior::EventRetrievedWithPacketRequest}) {
        SCOPED_TRACE(static_cast<int>(behavior));
        if (behavior == EventBehavior::EventRetrievedWithPacketRequest) {
            ASSERT_TRUE(adapter->setEventPacketRetrieveBehavior(behavior));
        }
        callbacks = 0;
        std::vector<Bytes> queued;
        onEnclosure([&](auto& f) {
            for (int i = 0; i < 200; ++i) {
                queued.push_back({3, static_cast<uint8_t>(i % 3), static_cast<uint8_t>(i / 3)});
                f.queueEvent(queued.back());
            }
        });
        enclosure->clearLog();
        adapter->fetchEvents();
        EXPECT_EQ(adapter->takeInputReports(), queued);
        EXPECT_EQ(callbacks, 1);
        // Polled, one request per event and the empty answer that ends the run; read without
        // requests during a RAID setup.
        EXPECT_EQ(eventRequests(), behavior == EventBehavior::NoEventPacketOnPacketRequest ? 201u : 0u);
    }
}

TEST_F(HidEventRetrievalTest, DuringARaidSetupEventsAreReadWithoutRequests)
{
    ASSERT_TRUE(adapter->setEventPacketRetrieveBehavior(EventBehavior::EventRetrievedWithPacketRequest));
    onEnclosure([](auto& f) { f.setSlotState(0, 2); });
    enclosure->clearLog();
    nextRun();
    EXPECT_EQ(adapter->takeInputReports(), std::vector<Bytes>{(Bytes{1, 2, 0})});
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(enclosure->requests().empty());

    // Another kind of packet ends the run; it is dropped.
    enclosure->scriptReports({chunkReport(0, {2, 0})});
    nextRun();
    EXPECT_TRUE(adapter->takeInputReports().empty());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(enclosure->scriptedLeft(), 0u);
    EXPECT_TRUE(enclosure->requests().empty());
}

TEST_F(HidEventRetrievalTest, NothingIsFetchedWhileTheHostSleepsAndTheFirstFetchComesASecondAfterWaking)
{
    machine.world().power().send(platform::power_message::kSystemWillSleep, 1);
    ASSERT_TRUE(eventually([&] { return adapter->isHostAsleep() && !adapter->eventJobScheduled(); }));
    onEnclosure([](auto& f) { f.setFan(0, 1); });
    advance(5s);
    EXPECT_TRUE(enclosure->reports().empty());

    machine.world().power().send(platform::power_message::kSystemHasPoweredOn, 2);
    ASSERT_TRUE(eventually([&] { return !adapter->isHostAsleep() && adapter->eventJobScheduled(); }));
    advance(999ms);
    EXPECT_EQ(eventRequests(), 0u);
    advance(1ms);
    EXPECT_GE(eventRequests(), 1u);
    EXPECT_EQ(adapter->takeInputReports(), std::vector<Bytes>{(Bytes{3, 1, 0})});
}

TEST_F(HidEventRetrievalTest, AWakeWithoutASleepKeepsOneEventJob)
{
    adapter->simulateWake();
    adapter->simulateWake();
    advance(1s);
    EXPECT_EQ(eventRequests(), 1u);
    advance(1s);
    EXPECT_EQ(eventRequests(), 2u);
    adapter->simulateSleep();
    EXPECT_FALSE(adapter->eventJobScheduled());
    advance(3s);
    EXPECT_EQ(eventRequests(), 2u);
}

TEST_F(HidEventRetrievalTest, TheToolSuiteHearsOurEventsAndItsMessagesAreTakenAsEvents)
{
    adapter->baseRAIDMode = 3;
    ChildProcess peer(TW_DEVICE_IPC_HELPER, {"tool-suite", std::to_string(pipeSettings.key), "2",
                                             // RAID mode announcements, the second one invalid
                                             "ee0301", "ee0302",
                                             // the empty message, the one payload that is ignored
                                             "ffffff",
                                             // anything else is an event, whatever it names: the
                                             // cache keeps only what the enclosure has
                                             "ff0000", "010009", "020302", "060000", "010001", "05007f", "0001ff"});
    ASSERT_TRUE(peer.started());
    onEnclosure([](auto& f) {
        f.setFan(0, 2);
        f.setPowerMode(1);
    });
    nextRun();
    EXPECT_EQ(peer.readLine(), "03 02 00");
    EXPECT_EQ(peer.readLine(), "05 01 ff"); // what the event does not fill is FF
    EXPECT_EQ(peer.readLine(), "sent");

    // Each thread's reports keep their order; the event job's and the link's may interleave.
    std::vector<Bytes> fetched;
    std::vector<Bytes> relayed;
    ASSERT_TRUE(eventually([&] {
        for (auto& report : adapter->takeInputReports())
            (report == Bytes{3, 2, 0} || report == Bytes{5, 1} ? fetched : relayed).push_back(report);
        return fetched.size() == 2 && !relayed.empty() && relayed.back() == Bytes{0, 1, 0xFF};
    }));
    EXPECT_EQ(fetched, (std::vector<Bytes>{{3, 2, 0}, {5, 1}}));
    EXPECT_EQ(relayed, (std::vector<Bytes>{
                           {0xFF, 0, 0}, {1, 0, 9}, {2, 3, 2}, {6, 0, 0}, {1, 0, 1}, {5, 0, 0x7F}, {0, 1, 0xFF}}));
    EXPECT_TRUE(eventually([&] { return callbacks == 1 + 7; }));
    {
        std::shared_lock<std::shared_mutex> cache(adapter->cacheMutexForTest());
        EXPECT_EQ(adapter->raidButtonAcknowledgeInitiator, 1);
        EXPECT_EQ(adapter->acknowledgeRAID.currentMode, 3);
        EXPECT_EQ(adapter->acknowledgeRAID.targetMode, 1);
    }
    peer.closeInput();
    EXPECT_EQ(peer.wait(), 0);
}

TEST_F(HidEventRetrievalTest, AWaitForTheToolSuiteEndsOnlyForAMessageAndAnIdleLinkLooksAgainEveryMillisecond)
{
    // No fetch of the event job moves the clock meanwhile.
    adapter->stopEventThread();
    ASSERT_TRUE(adapter->runDueJobs());
    auto waits = std::make_shared<LinkWaitsClock>(manualClock());
    const ClockSwap swap(waits);
    const auto waitOf = [&](platform::Clock::Duration length) {
        const auto all = waits->waits();
        return std::find(all.begin(), all.end(), length) != all.end();
    };
    // Its half-second wait under way runs out; the next one is on the noting clock.
    manualClock().advance(500ms);
    ASSERT_TRUE(eventually([&] { return waitOf(500ms); }));

    // The host falls asleep meanwhile: the wait still ends for the message that comes and takes it.
    adapter->simulateSleep();
    ChildProcess peer(TW_DEVICE_IPC_HELPER, {"tool-suite", std::to_string(pipeSettings.key), "0", "010001"});
    ASSERT_TRUE(peer.started());
    EXPECT_EQ(peer.readLine(), "sent");
    std::vector<Bytes> relayed;
    EXPECT_TRUE(eventually([&] {
        for (auto& report : adapter->takeInputReports())
            relayed.push_back(report);
        return !relayed.empty();
    }));
    EXPECT_EQ(relayed, std::vector<Bytes>{(Bytes{1, 0, 1})});

    // Then, asleep, it looks again every millisecond.
    ASSERT_TRUE(eventually([&] { return waitOf(1ms); }));
    const auto all = waits->waits();
    const auto firstIdle = std::find(all.begin(), all.end(), platform::Clock::Duration(1ms));
    EXPECT_TRUE(std::all_of(firstIdle, all.end(), [](auto d) { return d == 1ms; }));
    peer.closeInput();
    EXPECT_EQ(peer.wait(), 0);
}

} // namespace

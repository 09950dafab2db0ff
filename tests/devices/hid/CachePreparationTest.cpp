// The background preparations of the cache, on the manual clock, and the release of an adapter
// while one of them still runs.

#include "HidFamilyFixture.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <thread>

using namespace tw::test;
using namespace std::chrono_literals;

namespace {

/** The manual clock, with a look at every sleep before it is taken. */
class ProbingClock final : public platform::Clock {
public:
    ProbingClock(platform::ManualClock& inner, std::function<void(Duration)> probe)
        : inner_(inner), probe_(std::move(probe))
    {
    }
    WallTime now() const override { return inner_.now(); }
    SteadyTime steadyNow() const override { return inner_.steadyNow(); }
    SteadyTime threadNow() const override { return inner_.threadNow(); }
    void sleepFor(Duration duration) override
    {
        probe_(duration);
        inner_.sleepFor(duration);
    }
    bool waitOn(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, Duration duration,
                const std::function<bool()>& ready) override
    {
        return inner_.waitOn(condition, lock, duration, ready);
    }

private:
    platform::ManualClock& inner_;
    std::function<void(Duration)> probe_;
};

class HidCachePreparationTest : public HidFamilyTest {
protected:
    /** The enclosure reports its array as initialising until `duration` from now. */
    void initialiseFor(platform::Clock::Duration duration)
    {
        const auto until = manualClock().steadyNow() + duration;
        enclosure->firmware([&](auto& f) { f.initialiseUntil(until); });
    }
    /** The sleeps of at least `floor`, in milliseconds. */
    std::vector<double> sleepsFrom(double floor) const
    {
        std::vector<double> result;
        for (double ms : clock.sleepsMs())
            if (ms >= floor)
                result.push_back(ms);
        return result;
    }
    double secondsSince(platform::Clock::SteadyTime start)
    {
        return std::chrono::duration<double>(manualClock().steadyNow() - start).count();
    }
    /** A probe for the preparation's pauses between `shortest` and `longest`. On the manual clock
     *  the turns run as fast as the thread is given the processor, so a busy machine could let them
     *  use up the two minutes before the test gets to its release: the first such pause of another
     *  thread than the test's once `running` holds lasts until the test sets `releasing` (the
     *  test's own, opening an adapter, are not held). The turn after it runs beside the
     *  release, and every pause while `releasing` holds lasts until the release has taken effect,
     *  as a real pause outlasts a release. */
    // `held` turns true once a preparation's pause waits for the release: a test releases then,
    // so the release always meets the preparation inside that pause.
    std::function<void(platform::Clock::Duration)> pausesHeldForRelease(const std::atomic<bool>& releasing,
                                                                        platform::Clock::Duration shortest,
                                                                        platform::Clock::Duration longest,
                                                                        std::function<bool()> running,
                                                                        std::shared_ptr<std::atomic<bool>> held)
    {
        const auto testThread = std::this_thread::get_id();
        return [this, &releasing, shortest, longest, running = std::move(running), held,
                testThread](platform::Clock::Duration d) {
            if (d < shortest || d > longest)
                return;
            if (!releasing && !*held && std::this_thread::get_id() != testThread && running()) {
                *held = true;
                eventually([&] { return releasing.load(); });
                return;
            }
            if (releasing)
                eventually([&] { return !inner->isInitializing(); });
        };
    }
};

bool ready(const std::shared_future<bool>& outcome)
{
    return outcome.wait_for(10s) == std::future_status::ready;
}

TEST_F(HidCachePreparationTest, TheMinimalPreparationFillsTheCache)
{
    platform::sim::HidEnclosureConfig config;
    config.raidMode = 3;
    plug(config);
    auto& a = open();
    // No fetch of the event job once the preparation is done: what is asked is its own.
    a.stopEventThread();
    ASSERT_TRUE(a.runDueJobs());
    enclosure->clearLog();
    EXPECT_TRUE(a.safePrepareForFirstUsage().get());
    EXPECT_FALSE(a.isInitializing());
    EXPECT_EQ(a.baseRAIDMode, 3);
    EXPECT_EQ(a.powerModeState, 0);
    EXPECT_EQ(a.raidStateInfo, 0);
    EXPECT_EQ(a.resets, 1);
    EXPECT_TRUE(a.isMinConfigurationValid());

    // The full preparation after it has nothing left to do.
    enclosure->clearLog();
    EXPECT_TRUE(a.safeFullInit().get());
    EXPECT_TRUE(enclosure->requests().empty());
}

TEST_F(HidCachePreparationTest, TheMinimalPreparationFailsOnceAndLeavesTheAdapterInitialising)
{
    struct Case {
        const char* name;
        std::function<void(platform::sim::HidEnclosureConfig&)> configure;
        std::function<void(TestEnclosureAdapter&)> before;
        bool sendsNothing;
    };
    const std::vector<Case> cases = {
        {"host asleep", {}, [](TestEnclosureAdapter& a) { a.simulateSleep(); }, true},
        {"array initialising", {}, [this](auto&) { initialiseFor(1h); }, false},
        {"no controller capabilities", [](auto& c) { c.capabilities = 0; }, {}, false},
        {"cache cannot be cleared",
         {},
         [this](auto&) {
             enclosure->overrideAnswer(get(2, {1, 0, 0}), {4});
         },
         false},
    };
    for (const Case& c : cases) {
        platform::sim::HidEnclosureConfig config;
        if (c.configure)
            c.configure(config);
        plug(config);
        auto& a = open();
        if (c.before)
            c.before(a);
        enclosure->clearLog();
        EXPECT_FALSE(a.safePrepareForFirstUsage().get()) << c.name;
        EXPECT_TRUE(a.isInitializing()) << c.name;
        EXPECT_EQ(enclosure->requests().empty(), c.sendsNothing) << c.name;
        // It ran once: a second call gives the same outcome without asking anything.
        enclosure->clearLog();
        EXPECT_FALSE(a.safePrepareForFirstUsage().get()) << c.name;
        EXPECT_TRUE(enclosure->requests().empty()) << c.name;
    }

    adapter = std::make_unique<TestEnclosureAdapter>(L"IOService:/nothing/here", false, pipeSettings);
    EXPECT_FALSE(adapter->safePrepareForFirstUsage().get());
    EXPECT_FALSE(adapter->safeFullInit().get());
}

TEST_F(HidCachePreparationTest, TheFullPreparationWaitsForTheEnclosureToLeaveItsInitialisation)
{
    plug();
    auto& a = open();
    initialiseFor(10s);
    manualClock().clearSleeps();
    const auto start = manualClock().steadyNow();
    EXPECT_TRUE(a.safeFullInit().get());
    EXPECT_FALSE(a.isInitializing());
    EXPECT_TRUE(a.isMinConfigurationValid());
    EXPECT_GE(secondsSince(start), 10.0);
    EXPECT_LT(secondsSince(start), 16.0);
    // Probes w apart while it initialises, one pause e once it has left that state.
    const auto probes = sleepsFrom(100);
    const auto longPauses = sleepsFrom(250);
    ASSERT_EQ(longPauses.size(), 1u);
    EXPECT_LE(longPauses[0], 2500);
    const double w = probes.front();
    EXPECT_GE(w, 100);
    EXPECT_LE(w, 150);
    EXPECT_GE(std::count(probes.begin(), probes.end(), w), 10000 / 190);
}

TEST_F(HidCachePreparationTest, TheFullPreparationGivesUpAfterTwoMinutesOfInitialisation)
{
    plug();
    auto& a = open();
    initialiseFor(1h);
    const auto start = manualClock().steadyNow();
    const auto outcome = a.safeFullInit();
    EXPECT_FALSE(outcome.get());
    EXPECT_TRUE(a.isInitializing());
    EXPECT_GE(secondsSince(start), 120.0);
    EXPECT_LT(secondsSince(start), 120.5);

    // A second call starts nothing.
    enclosure->clearLog();
    EXPECT_FALSE(a.safeFullInit().get());
    EXPECT_TRUE(enclosure->requests().empty());
}

TEST_F(HidCachePreparationTest, IncompleteStatesAreAskedAgainWithTheCacheUnlockedInBetween)
{
    plug();
    auto& a = open();
    // One slot's state stays out of range: the mandatory states are never complete.
    enclosure->overrideAnswer(get(2, {1, 1, 1}), {9});
    std::mutex probed;
    std::vector<bool> unlockedDuringPause;
    auto probing = std::make_shared<ProbingClock>(manualClock(), [&](platform::Clock::Duration duration) {
        if (duration < 2s)
            return;
        // Asked from another thread: the pausing one may be the holder.
        const bool unlocked = std::async(std::launch::async, [&] {
                                  if (!a.cacheMutexForTest().try_lock())
                                      return false;
                                  a.cacheMutexForTest().unlock();
                                  return true;
                              }).get();
        const std::lock_guard<std::mutex> lock(probed);
        unlockedDuringPause.push_back(unlocked);
    });
    const ClockSwap swap(probing);
    manualClock().clearSleeps();
    const auto start = manualClock().steadyNow();
    EXPECT_FALSE(a.safeFullInit().get());
    EXPECT_GE(secondsSince(start), 120.0);
    EXPECT_LT(secondsSince(start), 126.0);

    // Turns g apart, 2 to 3 s, with the cache free for readers meanwhile.
    const auto pauses = sleepsFrom(2000);
    ASSERT_GE(pauses.size(), 25u);
    EXPECT_LE(pauses.front(), 3000);
    EXPECT_EQ(std::count(pauses.begin(), pauses.end(), pauses.front()), static_cast<long>(pauses.size()));
    const std::lock_guard<std::mutex> lock(probed);
    EXPECT_EQ(unlockedDuringPause.size(), pauses.size());
    EXPECT_TRUE(std::all_of(unlockedDuringPause.begin(), unlockedDuringPause.end(), [](bool b) { return b; }));
}

TEST_F(HidCachePreparationTest, AReleaseWhilePreparationsRunEndsThemAndCanBeRepeated)
{
    plug();
    auto& a = openPublic();
    // The full preparation's probes while the array initialises wait for the release.
    std::atomic<bool> releasing{false};
    const auto held = std::make_shared<std::atomic<bool>>(false);
    auto probing = std::make_shared<ProbingClock>(
        manualClock(),
        pausesHeldForRelease(releasing, 100ms, 150ms, [&] { return enclosure->requests().size() >= 6; }, held));
    const ClockSwap swap(probing);
    initialiseFor(1h);
    const auto full = a.safeFullInit();
    const auto minimal = a.safePrepareForFirstUsage();
    ASSERT_TRUE(eventually([&] { return held->load(); }));
    releasing = true;
    a.safeRelease();
    releasing = false;
    // The full one ends through its success path, the minimal one found the array initialising.
    ASSERT_TRUE(ready(full));
    EXPECT_TRUE(full.get());
    ASSERT_TRUE(ready(minimal));
    EXPECT_FALSE(minimal.get());
    EXPECT_FALSE(a.isHIDOpen());
    a.safeRelease();
    // The destruction releases a third time.
    publicAdapter.reset();

    // Asked for after the release, a preparation still runs once and reaches no enclosure: the full
    // one through its success path, the minimal one finding no device.
    openPublic().safeRelease();
    enclosure->clearLog();
    EXPECT_TRUE(publicAdapter->safeFullInit().get());
    EXPECT_FALSE(publicAdapter->safePrepareForFirstUsage().get());
    EXPECT_TRUE(enclosure->reports().empty());
}

TEST_F(HidCachePreparationTest, AReleaseClosesTheDeviceBeforeItWaitsForAPreparation)
{
    plug();
    auto& a = open();
    a.stopEventThread();
    ASSERT_TRUE(a.runDueJobs());
    // The minimal preparation stops at its first pause between two slot states (it holds no
    // command lock there) until the test lets it go on.
    std::mutex gateMutex;
    std::condition_variable gateChanged;
    bool held = false;
    bool open = false;
    const auto testThread = std::this_thread::get_id();
    auto probing = std::make_shared<ProbingClock>(manualClock(), [&](platform::Clock::Duration d) {
        if (d != 100ms || std::this_thread::get_id() == testThread)
            return;
        std::unique_lock<std::mutex> lock(gateMutex);
        if (held)
            return;
        held = true;
        gateChanged.notify_all();
        gateChanged.wait(lock, [&] { return open; });
    });
    const ClockSwap swap(probing);
    const auto letGo = [&] {
        const std::lock_guard<std::mutex> lock(gateMutex);
        open = true;
        gateChanged.notify_all();
    };
    const auto minimal = a.safePrepareForFirstUsage();
    {
        std::unique_lock<std::mutex> lock(gateMutex);
        ASSERT_TRUE(gateChanged.wait_for(lock, 10s, [&] { return held; }));
    }
    auto release = std::async(std::launch::async, [&] { a.safeRelease(); });
    const bool closedWhileHeld = eventually([&] { return !a.validateEntryPoint(); });
    enclosure->clearLog();
    letGo();
    release.get();
    EXPECT_TRUE(closedWhileHeld);
    ASSERT_TRUE(ready(minimal));
    // What the preparation still had to ask failed without a report.
    EXPECT_TRUE(enclosure->reports().empty());
}

TEST_F(HidCachePreparationTest, AReleaseWaitsForAPreparationThatHoldsTheCache)
{
    plug();
    auto& a = openPublic();
    enclosure->overrideAnswer(get(2, {1, 1, 1}), {9});
    // As above, for the pauses between turns.
    std::atomic<bool> releasing{false};
    const auto held = std::make_shared<std::atomic<bool>>(false);
    auto probing = std::make_shared<ProbingClock>(
        manualClock(), pausesHeldForRelease(releasing, 2s, 3s, [&] { return inner->resets >= 3; }, held));
    const ClockSwap swap(probing);
    const auto full = a.safeFullInit();
    // Releases while turns run, some of them inside the cache lock.
    ASSERT_TRUE(eventually([&] { return held->load(); }));
    releasing = true;
    a.safeRelease();
    ASSERT_TRUE(ready(full));
    EXPECT_TRUE(full.get());
}

} // namespace

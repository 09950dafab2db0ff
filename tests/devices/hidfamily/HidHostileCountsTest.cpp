// An enclosure whose description states any number of fans, temperature sensors and ports: each
// one stated is asked for, and a document read while the cache is refreshed answers without
// waiting for the refresh's requests. Part of the ThreadSanitizer pass.

#include "HidFamilyBridgeFixture.h"
#include "devices/hid/Diradov2/BridgeWrapper.h"

#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>

using namespace Kelvor;
using namespace std::chrono_literals;

namespace {

/** The manual clock, except that a sleep of one chosen thread waits until the test opens the
 *  gate: that thread is then between two requests of whatever it runs. */
class GatedClock final : public platform::Clock {
public:
    explicit GatedClock(platform::ManualClock& inner) : inner_(inner) {}

    WallTime now() const override { return inner_.now(); }
    SteadyTime steadyNow() const override { return inner_.steadyNow(); }
    SteadyTime threadNow() const override { return inner_.threadNow(); }
    void sleepFor(Duration duration) override
    {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            if (closed_ && std::this_thread::get_id() == gated_) {
                held_ = true;
                changed_.notify_all();
                changed_.wait(lock, [&] { return !closed_; });
            }
        }
        inner_.sleepFor(duration);
    }
    bool waitOn(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, Duration duration,
                const std::function<bool()>& ready) override
    {
        return inner_.waitOn(condition, lock, duration, ready);
    }

    /** The calling thread's sleeps wait from now on until open(). */
    void closeForThisThread()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        gated_ = std::this_thread::get_id();
        closed_ = true;
    }
    /** Whether the gated thread came to a sleep (waits at most ten seconds for it). */
    bool holding()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, 10s, [&] { return held_; });
    }
    void open()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        closed_ = false;
        changed_.notify_all();
    }

private:
    platform::ManualClock& inner_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread::id gated_;
    bool closed_ = false;
    bool held_ = false;
};

/** Installs a clock for the scope and puts the previous one back. */
class ClockSwap {
public:
    explicit ClockSwap(std::shared_ptr<platform::Clock> clock) : previous_(platform::Clock::install(std::move(clock)))
    {
    }
    ~ClockSwap() { platform::Clock::install(previous_); }
    ClockSwap(const ClockSwap&) = delete;
    ClockSwap& operator=(const ClockSwap&) = delete;

private:
    std::shared_ptr<platform::Clock> previous_;
};

/** The indexes asked for with device-state requests of each kind (2 sensors, 3 fans, 6 ports). */
std::map<int, std::set<int>> indexesAsked(const platform::sim::HidEnclosure& enclosure)
{
    std::map<int, std::set<int>> asked;
    for (const auto& packet : enclosure.requests())
        if (packet.size() == 6 && packet[1] == 2 && packet[2] == 2 && packet[3] == 1)
            asked[packet[4]].insert(packet[5]);
    return asked;
}

std::set<int> firstIndexes(int count)
{
    std::set<int> indexes;
    for (int i = 0; i < count; ++i)
        indexes.insert(i);
    return indexes;
}

using HidHostileCountsTest = tw::test::HidFamilyBridgeTest;

} // namespace

TEST_F(HidHostileCountsTest, EveryStatedSensorFanAndPortIsAskedForAndReadsDoNotWaitForARefresh)
{
    struct Row {
        const char* what;
        uint8_t fans;
        uint8_t sensors;
        uint8_t ports;
        bool inTheLog; // the enclosure's log of requests holds every one of them
    };
    const Row rows[] = {
        {"none of each", 0, 0, 0, true},
        {"a few", 3, 5, 2, true},
        {"a hundred of each", 100, 100, 100, true},
        {"255 of each", 255, 255, 255, false},
    };
    int row = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const std::string serial = "KLVHID-N" + std::to_string(row++);
        platform::sim::HidEnclosureConfig config;
        config.fans.assign(r.fans, 0);
        config.temperatures.assign(r.sensors, 0);
        config.portFlags.assign(r.ports, 0x03);
        auto plugged = plugSerial(serial, config);

        Diradov2::BridgeWrapperPrivate wrapper;
        ASSERT_TRUE(wrapper.start());
        const auto asked = indexesAsked(*plugged);
        const auto askedOf = [&](int kind) {
            const auto found = asked.find(kind);
            return found == asked.end() ? std::set<int>{} : found->second;
        };
        if (r.inTheLog) {
            EXPECT_EQ(askedOf(2), firstIndexes(r.sensors)) << "sensors";
            EXPECT_EQ(askedOf(3), firstIndexes(r.fans)) << "fans";
            EXPECT_EQ(askedOf(6), firstIndexes(r.ports)) << "ports";
        }
        ASSERT_TRUE(wrapper.selectAdapter(serial.c_str()));
        const auto adapter = wrapper.findAdapterPtr(serial);
        ASSERT_TRUE(adapter);
        EXPECT_EQ(adapter->getMCUCapabilityMaxFanCount(), r.fans);
        EXPECT_EQ(adapter->getTempStates().size(), r.sensors);
        EXPECT_EQ(adapter->getFanStates().size(), r.fans);

        // A full refresh held between two of its requests; meanwhile the documents answer.
        {
            auto gate = std::make_shared<GatedClock>(manualClock());
            const ClockSwap swap(gate);
            auto refresh = std::async(std::launch::async, [&] {
                gate->closeForThisThread();
                return adapter->resetCacheData(nullptr);
            });
            const bool held = gate->holding();
            auto read = std::async(std::launch::async,
                                   [&] { return arrayInfo(wrapper, "Adapter") + arrayInfo(wrapper, "PD"); });
            // Not a measurement: a read that waits for the refresh would wait for ever.
            const bool answered = held && read.wait_for(5s) == std::future_status::ready;
            gate->open();
            EXPECT_TRUE(refresh.get());
            ASSERT_TRUE(held) << "the refresh paces its requests";
            ASSERT_TRUE(answered) << "the read waited for the refresh's requests";
            const std::string documents = read.get();
            EXPECT_NE(documents.find("<Serial>" + serial + "</Serial>"), std::string::npos) << documents;
            EXPECT_NE(documents.find("<PD>"), std::string::npos) << documents;
        }
        wrapper.stop();
        plugged->unplug();
    }
}

// Initialisation tasks, cache readers, the one-second refresh, the event poll and release running
// together on two simulated enclosures: under ThreadSanitizer this shows the device logic free of
// data races and deadlocks.

#include "TwoBayFixture.h"
#include "devices/twobay/Abstract2BayEventAggregator.h"

#include <atomic>
#include <thread>

using namespace Kelvor;

namespace {

// Puts two adapters, each on its own simulated enclosure, under load from several threads at once.
// The initialisation tasks are started first; then readers, a refresh loop, an event poll, a
// thread that alters the enclosures and one that releases the first adapter all run side by side.
// What the threads read is thrown away, because the values change underneath them. The assertions
// come after the joins and look at the final open state and at whether the tasks have ended.
class TwoBayStressTest : public tw::test::TwoBayTest {};

// What the bridge side reads of an adapter, cached and fresh.
void readEverything(Abstract2BayAdapter& adapter)
{
    // No result is compared. getHDDStates is called with both values of its flag, so that both of
    // its ways run against the other threads.
    adapter.getBaseRAID(true);
    adapter.getAlias(true);
    adapter.getHDDStates(true);
    adapter.getTempStates(true);
    adapter.getFanStates(true);
    adapter.getMCUVersionString(true);
    adapter.getMCUCapabilityMaxHDDCount(true);
    adapter.getUnitSerialNumber(true);
    adapter.isMinConfigurationValid();
    adapter.isOptionalConfigurationValid();
    adapter.isEncrypted();
    adapter.isEncryptionSupported();
    adapter.getConnectedHDDStates();
    adapter.getConnectedHDDInfoMap();
    adapter.getHDDCapacity(0, true);
    adapter.calcPackageVDAvailableSize(true);
    adapter.calcPackageVDBackupSize(RAID0, true);
    adapter.calcPackageVDRebuildPercentage(nullptr);
    adapter.getAcknowledgeRAID();
    adapter.getAcknowledgeRequestInstantiated();
    adapter.getAcknowledgeDriveQuantity();
    adapter.test(SuspendRequest);
    adapter.testModification(JBOD);
    adapter.isRAIDChangeInAction();
    adapter.getPackageVDState(false);
    adapter.getHDDStates(false);
    adapter.isHIDOpen();
}

// The bridge wrapper's one-second job over one adapter.
void refresh(Abstract2BayAdapter& adapter)
{
    // Waiting reports are handled first, because they can end a rebuild and so decide whether the
    // branch below still applies.
    while (adapter.tryProcessInputReport()) {
    }
    // One flag goes through the calls below.
    bool changed = false;
    if (adapter.hasVDBGA())
        adapter.actualizeHDDRebuildCacheData(&changed);
    // Loads again only what is marked invalid, so a pass over a valid cache skips both of these
    // reloads.
    if (!adapter.isOptionalConfigurationValid())
        adapter.actualizeOptionalData(&changed);
    if (!adapter.isMinConfigurationValid())
        adapter.resetCacheData(&changed);
}

TEST_F(TwoBayStressTest, TasksReadersRefreshAndReleaseTogether)
{
    std::vector<std::shared_ptr<platform::sim::TwoBayEnclosure>> enclosures;
    std::vector<std::shared_ptr<Abstract2BayAdapter>> adapters;
    for (int i = 0; i < 2; ++i) {
        platform::sim::TwoBayEnclosureConfig config;
        // The serial numbers must differ: the session lock goes by the serial number, and a shared
        // one would make the two enclosures wait for each other.
        config.serial = "TB-STRESS-" + std::to_string(i);
        config.unitSerial = "UNIT" + std::to_string(i);
        auto enclosure = plug(config);
        // The enclosure is still initialising when the tasks start, so they also meet its
        // not-yet-ready phase.
        enclosure->setInitialising(std::chrono::seconds(3));
        std::unique_ptr<Abstract2BayAdapterPrivate> device = open(enclosure);
        enclosures.push_back(enclosure);
        // The adapter takes over the device; the shared pointer lets the threads and the
        // aggregator use one adapter together.
        adapters.push_back(std::make_shared<Abstract2BayAdapter>(std::move(device)));
    }
    // The tasks are started for both adapters before any thread exists, and their outcome is
    // checked only after the joins.
    for (auto& adapter : adapters) {
        adapter->safePrepareForFirstUsage();
        adapter->safeFullInit();
    }

    // One aggregator serves both the refresh thread and the poll thread, so its own state is under
    // test as well.
    Abstract2BayEventAggregator aggregator(tw::test::testConstants());
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int r = 0; r < 2; ++r) {
        threads.emplace_back([&] {
            for (int i = 0; i < 150 && !stop; ++i)
                for (auto& adapter : adapters)
                    readEverything(*adapter);
        });
    }
    threads.emplace_back([&] {
        for (int round = 0; round < 60 && !stop; ++round) {
            for (auto& adapter : adapters) {
                refresh(*adapter);
                aggregator.resetCacheAndCheckForChanges(adapter);
            }
            platform::Clock::sleepMs(1000);
        }
    });
    threads.emplace_back([&] {
        for (int i = 0; i < 40 && !stop; ++i) {
            for (auto& enclosure : enclosures) {
                // The fan runs through 0, 1, 2 while bay 1 alternates between 2 in even rounds and
                // 0 in odd ones, so successive rounds always differ.
                enclosure->setFanState(0, static_cast<uint8_t>(i % 3));
                enclosure->setBayState(1, i % 2 ? 0 : 2);
                // Rebuilds start in rounds 0, 10, 20 and 30 and finish in rounds 5, 15, 25 and 35,
                // so the last one is closed before the loop ends.
                if (i % 10 == 0)
                    enclosure->startRebuild();
                if (i % 10 == 5)
                    enclosure->finishRebuild();
            }
            std::this_thread::yield();
        }
    });
    threads.emplace_back([&] {
        // The event poll beside the refresh.
        for (int i = 0; i < 60 && !stop; ++i) {
            for (uint8_t id = 0; id < adapters.size(); ++id) {
                // The answer is an array the caller must free. It starts as null, and delete[] on
                // null does nothing, so a call that sets no answer needs no special case.
                char* answer = nullptr;
                aggregator.getEvent(adapters[id], id, &answer);
                delete[] answer;
            }
        }
    });
    threads.emplace_back([&] {
        // One adapter goes while everything else runs.
        for (int i = 0; i < 20; ++i)
            readEverything(*adapters[0]);
        adapters[0]->safeRelease();
    });
    // The threads capture the locals by reference, so they must be joined before anything is
    // checked or destroyed.
    for (auto& thread : threads)
        thread.join();

    // Releasing one adapter must close its device and leave the other one open.
    EXPECT_FALSE(adapters[0]->isHIDOpen());
    EXPECT_TRUE(adapters[1]->isHIDOpen());
    for (auto& adapter : adapters) {
        // Asked of both adapters: the released one must have finished its tasks too. The 30
        // seconds turn a task that hangs into a failure instead of an endless wait.
        EXPECT_EQ(adapter->safeFullInit().wait_for(std::chrono::seconds(30)), std::future_status::ready);
        EXPECT_EQ(adapter->safePrepareForFirstUsage().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    }
    // Drops the adapters while the aggregator and the enclosures still exist; by scope order alone
    // the aggregator would go first.
    adapters.clear();
}

} // namespace

#pragma once
// An HID enclosure adapter over a simulated enclosure on a manual clock, with a message-queue
// key of the test's own and a view into the adapter's cache; alone or inside its public adapter.

#include "HidTestSupport.h"
#include "ManualClockScope.h"
#include "SimulatedMachine.h"
#include "TestEnvironment.h"
#include "devices/hid/AbstractHIDLegendAdapter.h"
#include "devices/hid/AbstractHIDLegendAdapterPrivate.h"
#include "platform/Paths.h"
#include "sim/devices/hid/HidEnclosure.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <vector>

namespace tw::test {

using Bytes = std::vector<uint8_t>;

/** The base adapter with switchable feature tests and its cache in reach of the test. */
class TestEnclosureAdapter : public Kelvor::AbstractHIDLegendAdapterPrivate {
public:
    using AbstractHIDLegendAdapterPrivate::AbstractHIDLegendAdapterPrivate;
    ~TestEnclosureAdapter() override { safeRelease(); }

    /** A model's full refresh of the cache, as far as the preparations need one: the requests
     *  first, then what they brought stored under the cache lock. */
    bool resetCacheData(bool* changed) override
    {
        if (!isMCUConfigurationValid())
            return false;
        const uint8_t state = claimRaidStateInfo();
        if (state == 15 || state == Kelvor::kUndefinedState)
            return false;
        const uint8_t interface = claimInterfaceType();
        const uint8_t mode = claimRAID();
        HDDStates slots = claimHDDStates(deviceInfo);
        const uint8_t acknowledge = claimRaidButtonAcknowledgeStateInfo();
        const uint8_t power = claimPowerModeState();
        std::string name = claimAlias();
        store([&] {
            raidStateInfo = state;
            interfaceType = interface;
            baseRAIDMode = Kelvor::isBaseRAIDMode(mode) ? mode : Kelvor::kUndefinedRAIDMode;
            hddStates = std::move(slots);
            acknowledgeState = acknowledge;
            powerModeState = power;
            alias = std::move(name);
        });
        refreshOptionalData(changed, true);
        ++resets;
        return true;
    }
    bool testOnBoardHDDRequest() const override { return onBoard; }
    bool testAssociatedHDDRequest() const override { return associated; }
    bool testUnitSerialNumberRequest() const override { return unitSerialNumber; }
    bool testSuspendRequest() const override { return suspend; }
    bool testRAIDModificationRequest() const override { return raidModification; }

    /** What a successful cache preparation does: event retrieval and the link start working. */
    void finishInitialization() { initializing = false; }
    bool isInitializing() const { return initializing; }
    bool isHostAsleep() const { return hostAsleep; }
    Kelvor::EventBehavior behavior() const { return eventBehavior; }
    bool eventJobScheduled() const { return eventJobId != Kelvor::kNoEventJob; }
    TimerQueue::JobId eventJob() const { return eventJobId; }
    bool ipcThreadRunning() const { return ipcThread.joinable(); }
    std::shared_mutex& cacheMutexForTest() { return cacheMutex; }
    void simulateSleep() { sleepHandler(); }
    void simulateWake() { wakeHandler(); }
    /** One run of the event job, on the caller's thread. */
    void fetchEvents()
    {
        getEventCommand();
        readEvent();
    }
    /** Returns once the timer queue has run every job due now (they run in deadline order). */
    bool runDueJobs()
    {
        auto done = std::make_shared<std::atomic<bool>>(false);
        timerQueue->schedule(
            platform::Clock::current().steadyNow(), [done](TimerQueue::JobId) { *done = true; }, 0);
        return eventually([&] { return done->load(); });
    }
    /** The input reports queued so far, taken out. */
    std::vector<Bytes> takeInputReports()
    {
        std::vector<Bytes> reports;
        InputReport report;
        while (getInputReport(report))
            reports.push_back(report.second);
        return reports;
    }

    using AbstractHIDLegendAdapterPrivate::addEventCallback;
    using AbstractHIDLegendAdapterPrivate::addRaidSetupSMCallback;
    using AbstractHIDLegendAdapterPrivate::endRaidSetupEventBehavior;

    using AbstractHIDLegendAdapterPrivate::acknowledgeRAID;
    using AbstractHIDLegendAdapterPrivate::acknowledgeRequestTimestamp;
    using AbstractHIDLegendAdapterPrivate::acknowledgeState;
    using AbstractHIDLegendAdapterPrivate::alias;
    using AbstractHIDLegendAdapterPrivate::apiVersion;
    using AbstractHIDLegendAdapterPrivate::baseRAIDMode;
    using AbstractHIDLegendAdapterPrivate::connectedHDDInfo;
    using AbstractHIDLegendAdapterPrivate::deviceInfo;
    using AbstractHIDLegendAdapterPrivate::fanStates;
    using AbstractHIDLegendAdapterPrivate::functionCapability;
    using AbstractHIDLegendAdapterPrivate::fwVersion;
    using AbstractHIDLegendAdapterPrivate::hddRebuildLBACountUpdateTimestamp;
    using AbstractHIDLegendAdapterPrivate::hddStates;
    using AbstractHIDLegendAdapterPrivate::interfaceType;
    using AbstractHIDLegendAdapterPrivate::ledCommandVersion;
    using AbstractHIDLegendAdapterPrivate::ledGroups;
    using AbstractHIDLegendAdapterPrivate::optionalConfigUpdateTimestamp;
    using AbstractHIDLegendAdapterPrivate::portConnectionInfo;
    using AbstractHIDLegendAdapterPrivate::powerModeState;
    using AbstractHIDLegendAdapterPrivate::raidButtonAcknowledgeInitiator;
    using AbstractHIDLegendAdapterPrivate::raidSetupStartTimestamp;
    using AbstractHIDLegendAdapterPrivate::raidStateInfo;
    using AbstractHIDLegendAdapterPrivate::sysLEDs;
    using AbstractHIDLegendAdapterPrivate::tempStates;
    using AbstractHIDLegendAdapterPrivate::userLEDs;

    bool onBoard = true;
    bool associated = false;
    bool unitSerialNumber = false;
    bool suspend = false;
    bool raidModification = true;
    std::atomic<int> resets{0};
};

class HidFamilyTest : public ::testing::Test {
protected:
    /** Installs another clock (one built on the manual clock) for a scope and puts the previous
     *  one back. */
    class ClockSwap {
    public:
        explicit ClockSwap(std::shared_ptr<platform::Clock> clock)
            : previous_(platform::Clock::install(std::move(clock)))
        {
        }
        ~ClockSwap() { platform::Clock::install(previous_); }
        ClockSwap(const ClockSwap&) = delete;
        ClockSwap& operator=(const ClockSwap&) = delete;

    private:
        std::shared_ptr<platform::Clock> previous_;
    };

    HidFamilyTest()
    {
        const std::string file = platform::Paths::ipcKeyDir() + "hidfamily";
        writeFile(file, "");
        pipeSettings.key = ftok(file.c_str(), 'h');
    }
    ~HidFamilyTest() override
    {
        publicAdapter.reset();
        adapter.reset();
        const int id = msgget(pipeSettings.key, 0);
        if (id != -1)
            msgctl(id, IPC_RMID, nullptr);
    }

    /** Plugs an enclosure (replacing the last one's handle). */
    platform::sim::HidEnclosure& plug(const platform::sim::HidEnclosureConfig& config = {})
    {
        enclosure = platform::sim::HidEnclosure::plug(config);
        return *enclosure;
    }
    /** An adapter for the enclosure plugged last (plugging the default one when none is). */
    TestEnclosureAdapter& open()
    {
        if (!enclosure)
            plug();
        // The last one goes first: its threads would move the manual clock under the new one.
        adapter.reset();
        adapter = std::make_unique<TestEnclosureAdapter>(pathOf(enclosure->service()), false, pipeSettings);
        return *adapter;
    }
    /** A public adapter around a new adapter for the enclosure plugged last; `inner` is the
     *  adapter it owns. */
    Kelvor::AbstractHIDLegendAdapter& openPublic()
    {
        if (!enclosure)
            plug();
        publicAdapter.reset();
        inner = nullptr;
        auto device = std::make_unique<TestEnclosureAdapter>(pathOf(enclosure->service()), false, pipeSettings);
        inner = device.get();
        publicAdapter = std::make_shared<Kelvor::AbstractHIDLegendAdapter>(std::move(device));
        return *publicAdapter;
    }
    /** The public adapter with its cache prepared, and the enclosure's log cleared. Its event
     *  job is stopped first: a test fetches events on its own thread, so no fetch of the job's
     *  runs between its requests or moves the manual clock under them. */
    Kelvor::AbstractHIDLegendAdapter& openPrepared()
    {
        auto& a = openPublic();
        inner->stopEventThread();
        EXPECT_TRUE(inner->runDueJobs()); // a run taken up already is over
        EXPECT_TRUE(a.safePrepareForFirstUsage().get());
        enclosure->clearLog();
        manualClock().clearSleeps();
        return a;
    }
    /** The request packets the enclosure received since the last call. */
    std::vector<Bytes> takeRequests()
    {
        auto requests = enclosure->requests();
        enclosure->clearLog();
        return requests;
    }
    platform::ManualClock& manualClock() { return clock.clock(); }

    ManualClockScope clock;
    SimulatedMachine machine;
    Kelvor::IPC::NamedPipe::Settings pipeSettings;
    std::shared_ptr<platform::sim::HidEnclosure> enclosure;
    std::unique_ptr<TestEnclosureAdapter> adapter;
    std::shared_ptr<Kelvor::AbstractHIDLegendAdapter> publicAdapter;
    TestEnclosureAdapter* inner = nullptr;
};

/** [1][function][operation][arguments]. */
inline Bytes request(uint8_t function, uint8_t operation, Bytes arguments = {})
{
    Bytes packet{1, function, operation};
    packet.insert(packet.end(), arguments.begin(), arguments.end());
    return packet;
}

inline Bytes get(uint8_t function, Bytes arguments = {})
{
    return request(function, 2, std::move(arguments));
}

inline Bytes set(uint8_t function, Bytes arguments = {})
{
    return request(function, 1, std::move(arguments));
}

/** A 64-byte report holding one chunk: length byte, type, payload. */
inline Bytes chunkReport(uint8_t type, const Bytes& payload, int length = -1)
{
    Bytes report(64, 0);
    report[0] = static_cast<uint8_t>(length < 0 ? payload.size() + 2 : length);
    report[1] = type;
    std::copy(payload.begin(), payload.begin() + std::min<size_t>(payload.size(), 62), report.begin() + 2);
    return report;
}

} // namespace tw::test

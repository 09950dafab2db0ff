// HID devices over the simulated HID bus, and the observer thread the device layer runs them on.

#include "Eventually.h"
#include "SimulatedMachine.h"
#include "platform/Hid.h"
#include "platform/ObserverThread.h"
#include "platform/Registry.h"
#include "platform/RunLoop.h"
#include "sim/devices/hid/HidEnclosure.h"
#include "sim/devices/twobay/TwoBayEnclosure.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using namespace platform;
using platform::sim::HidDeviceConfig;
using platform::sim::HidOperation;

namespace {

// Answers every read with the report id followed by the bytes last set under it.
class EchoResponder : public sim::HidResponder {
public:
    ReturnCode setFeatureReport(uint32_t reportId, const std::vector<uint8_t>& data) override
    {
        last[reportId] = data;
        return ret::kSuccess;
    }
    ReturnCode getFeatureReport(uint32_t reportId, size_t, std::vector<uint8_t>* answer) override
    {
        answer->assign(1, static_cast<uint8_t>(reportId));
        answer->insert(answer->end(), last[reportId].begin(), last[reportId].end());
        return ret::kSuccess;
    }
    std::map<uint32_t, std::vector<uint8_t>> last;
};

class HidDeviceTest : public ::testing::Test {
protected:
    RegistryEntryId plug(uint16_t maxInput = 8)
    {
        HidDeviceConfig config;
        config.vendorId = 0x1D7A;
        config.productId = 0x0101;
        config.serialNumber = "HID0001";
        config.maxInputReportSize = maxInput;
        config.maxFeatureReportSize = 64;
        return bus().plug(config, responder);
    }
    sim::HidBus& bus() { return machine.world().hid(); }

    tw::test::SimulatedMachine machine;
    std::shared_ptr<EchoResponder> responder = std::make_shared<EchoResponder>();
};

TEST_F(HidDeviceTest, SharedAndSeizedOpensExcludeEachOtherAsThePlatformDoes)
{
    const RegistryEntryId service = plug();
    auto first = HidDevice::create(service);
    auto second = HidDevice::create(service);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->service(), service);
    EXPECT_EQ(first->open(hid::kOptionsNone), ret::kSuccess);
    EXPECT_EQ(second->open(hid::kOptionsSeizeDevice), ret::kExclusiveAccess); // someone has it open
    EXPECT_EQ(first->close(hid::kOptionsNone), ret::kSuccess);
    EXPECT_EQ(second->open(hid::kOptionsSeizeDevice), ret::kSuccess);
    EXPECT_TRUE(bus().isSeized(service));
    EXPECT_EQ(first->open(hid::kOptionsNone), ret::kExclusiveAccess);
    second.reset(); // a destroyed object gives the seize back
    EXPECT_FALSE(bus().isSeized(service));
    EXPECT_EQ(first->open(hid::kOptionsNone), ret::kSuccess);
    EXPECT_EQ(bus().openCount(service), 1u);
    EXPECT_EQ(HidDevice::create(machine.world().registry().root()), nullptr); // no HID device
}

TEST_F(HidDeviceTest, FeatureReportsReachTheResponderAndAnswersStayInTheBuffer)
{
    const RegistryEntryId service = plug();
    auto device = HidDevice::create(service);
    const std::vector<uint8_t> data{1, 2, 3, 4, 5};
    EXPECT_EQ(device->setReport(hid::ReportType::Feature, 7, data.data(), data.size()), ret::kNotOpen);
    ASSERT_EQ(device->open(hid::kOptionsNone), ret::kSuccess);
    EXPECT_EQ(device->setReport(hid::ReportType::Feature, 7, data.data(), data.size()), ret::kSuccess);

    uint8_t buffer[4] = {};
    size_t length = sizeof(buffer);
    ASSERT_EQ(device->getReport(hid::ReportType::Feature, 7, buffer, &length), ret::kSuccess);
    EXPECT_EQ(length, 4u); // the six-byte answer is cut to the caller's buffer
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 4), (std::vector<uint8_t>{7, 1, 2, 3}));

    bus().failNext(service, HidOperation::GetReport, ret::kTimeout);
    length = sizeof(buffer);
    EXPECT_EQ(device->getReport(hid::ReportType::Feature, 7, buffer, &length), ret::kTimeout);
    EXPECT_EQ(device->getReport(hid::ReportType::Feature, 7, buffer, &length), ret::kSuccess); // once only

    const auto log = bus().exchanges();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[log.size() - 2].result, ret::kTimeout);
    EXPECT_EQ(log[log.size() - 2].capacity, 4u);
}

TEST_F(HidDeviceTest, AnUnpluggedDeviceFailsAndPublishesNothing)
{
    const RegistryEntryId service = plug();
    auto device = HidDevice::create(service);
    ASSERT_EQ(device->open(hid::kOptionsNone), ret::kSuccess);
    EXPECT_EQ(*device->property("SerialNumber").toString(), "HID0001");
    bus().unplug(service);
    EXPECT_TRUE(device->property("SerialNumber").isNone());
    EXPECT_TRUE(device->property("Transport").isNone());
    uint8_t byte = 0;
    EXPECT_EQ(device->setReport(hid::ReportType::Feature, 0, &byte, 1), ret::kNoDevice);
    EXPECT_EQ(HidDevice::create(service), nullptr);
    device.reset();
    EXPECT_EQ(machine.world().registry().totalReferences(), 0u);
}

TEST_F(HidDeviceTest, InputReportsArriveOnTheScheduledRunLoopInTheRegisteredBuffer)
{
    const RegistryEntryId service = plug(4);
    auto device = HidDevice::create(service);
    ASSERT_EQ(device->open(hid::kOptionsNone), ret::kSuccess);
    uint8_t buffer[4] = {};
    std::vector<std::vector<uint8_t>> received;
    device->registerInputReportCallback(
        buffer, sizeof(buffer), [&](ReturnCode, hid::ReportType type, uint32_t, uint8_t* report, size_t length) {
            EXPECT_EQ(type, hid::ReportType::Input);
            EXPECT_EQ(report, buffer);
            received.emplace_back(report, report + length);
        });
    EXPECT_EQ(bus().injectInputReport(service, {1, 2}), 0u); // not scheduled yet: nobody listens
    RunLoop& loop = RunLoop::current();
    device->scheduleWithRunLoop(loop);
    EXPECT_EQ(bus().injectInputReport(service, {1, 2}), 1u);
    EXPECT_EQ(bus().injectInputReport(service, {9, 8, 7, 6, 5}), 1u);
    EXPECT_TRUE(received.empty()); // delivered when the loop runs
    loop.runFor(std::chrono::milliseconds(0));
    EXPECT_EQ(received, (std::vector<std::vector<uint8_t>>{{1, 2}, {9, 8, 7, 6}}));

    device->registerInputReportCallback(buffer, sizeof(buffer), nullptr);
    EXPECT_EQ(bus().injectInputReport(service, {3}), 0u);
    device->unscheduleFromRunLoop(loop);
}

TEST(ObserverThreadTest, StartsOnceRunsSlicesAndTearsDownOnItsOwnThread)
{
    ObserverThread observer;
    std::atomic<int> setUps{0};
    std::thread::id setUpThread, tearDownThread;
    auto source = std::make_shared<RunLoopSource>([] {});
    auto setUp = [&](RunLoop& loop) {
        ++setUps;
        setUpThread = std::this_thread::get_id();
        loop.addSource(source);
        return true;
    };
    auto tearDown = [&](RunLoop& loop) {
        tearDownThread = std::this_thread::get_id();
        EXPECT_TRUE(loop.containsSource(source));
        loop.removeSource(source);
    };
    ASSERT_TRUE(observer.start(setUp, tearDown));
    EXPECT_TRUE(observer.isRunning());
    EXPECT_TRUE(observer.start(setUp, tearDown)); // running already: no second thread
    EXPECT_EQ(setUps, 1);
    EXPECT_TRUE(observer.stop());
    EXPECT_FALSE(observer.isRunning());
    EXPECT_NE(setUpThread, std::this_thread::get_id());
    EXPECT_EQ(setUpThread, tearDownThread);

    // A set-up that fails ends the start with false, and a later start tries again.
    EXPECT_FALSE(observer.start([](RunLoop&) { return false; }, nullptr));
    EXPECT_FALSE(observer.isRunning());
    EXPECT_TRUE(observer.start(setUp, tearDown));
    EXPECT_EQ(setUps, 2);
    EXPECT_TRUE(observer.stop());
    EXPECT_TRUE(observer.stop()); // stopping an idle observer is harmless
}

// The owner's record of the first slice is made on the observer thread before the start is
// answered: a notification delivered by a later slice always finds it made.
TEST(ObserverThreadTest, TheFirstSliceIsRecordedOnTheObserverThreadBeforeTheStartReturns)
{
    ObserverThread observer;
    std::thread::id setUpThread, recordThread;
    std::atomic<int> records{0};
    ASSERT_TRUE(observer.start(
        [&](RunLoop&) {
            setUpThread = std::this_thread::get_id();
            return true;
        },
        nullptr,
        [&] {
            recordThread = std::this_thread::get_id();
            ++records;
        }));
    EXPECT_EQ(records, 1);
    EXPECT_EQ(recordThread, setUpThread);
    EXPECT_NE(recordThread, std::this_thread::get_id());
    EXPECT_TRUE(observer.stop());
    // A set-up that fails runs no slice, so nothing is recorded.
    EXPECT_FALSE(observer.start([](RunLoop&) { return false; }, nullptr, [&] { ++records; }));
    EXPECT_EQ(records, 1);
}

// A test's exchange hook runs before each report transfer, on the thread that makes it, outside
// the bus's lock (it can read the bus's log, which does not hold the transfer yet).
TEST_F(HidDeviceTest, TheExchangeHookRunsBeforeEachTransferOnItsThread)
{
    const RegistryEntryId service = plug();
    auto device = HidDevice::create(service);
    ASSERT_EQ(device->open(hid::kOptionsNone), ret::kSuccess);
    std::mutex mutex;
    std::vector<std::thread::id> threads;
    std::vector<size_t> loggedBefore;
    std::vector<sim::World::Exchange> kinds;
    machine.world().setExchangeHook([&](sim::World::Exchange kind) {
        const size_t logged = bus().exchanges().size();
        std::lock_guard<std::mutex> lock(mutex);
        threads.push_back(std::this_thread::get_id());
        loggedBefore.push_back(logged);
        kinds.push_back(kind);
    });
    const uint8_t data[2] = {1, 2};
    EXPECT_EQ(device->setReport(hid::ReportType::Feature, 3, data, sizeof data), ret::kSuccess);
    std::thread::id other;
    std::thread([&] {
        other = std::this_thread::get_id();
        uint8_t buffer[8] = {};
        size_t length = sizeof buffer;
        EXPECT_EQ(device->getReport(hid::ReportType::Feature, 3, buffer, &length), ret::kSuccess);
    }).join();
    machine.world().setExchangeHook({});
    EXPECT_EQ(device->setReport(hid::ReportType::Feature, 3, data, sizeof data), ret::kSuccess);

    EXPECT_EQ(threads, (std::vector<std::thread::id>{std::this_thread::get_id(), other}));
    EXPECT_EQ(kinds, std::vector<sim::World::Exchange>(2, sim::World::Exchange::HidReport));
    ASSERT_EQ(loggedBefore.size(), 2u);
    EXPECT_EQ(loggedBefore[1], loggedBefore[0] + 1) << "each transfer is logged after its hook ran";
}

// The device layer opens an enclosure and writes to it on its observer thread the moment the
// registry announces it, while the thread that plugged it is still in the enclosure's plug. Each
// simulated enclosure must be whole by then (ThreadSanitizer sees the difference).
TEST_F(HidDeviceTest, ASimulatedEnclosureIsWholeWhenTheBusAnnouncesIt)
{
    const std::vector<std::pair<const char*, std::function<void()>>> enclosures = {
        {"multi-bay HID", [] { sim::HidEnclosure::plug({}); }},
        {"two-bay", [] { sim::TwoBayEnclosure::plug({}); }},
    };
    for (const auto& [what, plugEnclosure] : enclosures) {
        std::atomic<int> written{0};
        auto port = NotificationPort::create();
        ServiceIterator iterator;
        auto writeToEach = [&written](ServiceIterator& it) {
            for (RegistryEntryId service; (service = it.next()) != kNoRegistryEntry; Registry::release(service)) {
                auto device = HidDevice::create(service);
                if (!device || device->open(hid::kOptionsNone) != ret::kSuccess)
                    continue;
                const std::vector<uint8_t> reset(64, 0);
                device->setReport(hid::ReportType::Feature, 0, reset.data(), reset.size());
                ++written;
            }
        };
        ObserverThread observer;
        ASSERT_TRUE(observer.start(
            [&](RunLoop& loop) {
                loop.addSource(port->runLoopSource());
                if (Registry::addMatchingNotification(*port, NotificationType::FirstMatch,
                                                      Matching::byClass("IOHIDDevice"), writeToEach,
                                                      &iterator) != ret::kSuccess)
                    return false;
                writeToEach(iterator); // none yet; draining arms the notification
                return true;
            },
            [&](RunLoop& loop) {
                iterator.release();
                loop.removeSource(port->runLoopSource());
            }))
            << what;
        plugEnclosure();
        EXPECT_TRUE(tw::test::eventually([&] { return written.load() == 1; })) << what;
        EXPECT_TRUE(observer.stop()) << what;
        machine.world().reset();
    }
}


// An unplugged enclosure goes once its last holder lets it go, and its timer's thread with it: a
// long run that plugs an enclosure per step (the answer fuzzers do) keeps no thread per step.
TEST_F(HidDeviceTest, AnUnpluggedEnclosureGoesWithItsThread)
{
    const auto threads = [] {
        size_t count = 0;
        if (DIR* folder = ::opendir("/proc/self/task")) {
            while (const dirent* entry = ::readdir(folder))
                count += entry->d_name[0] != '.';
            ::closedir(folder);
        }
        return count;
    };
    // Counted after a first round: a sanitizer's runtime starts a thread of its own with the
    // process's first thread, and stays.
    size_t before = 0;
    for (int step = 0; step < 4; ++step) {
        if (step == 1)
            before = threads();
        auto twoBay = sim::TwoBayEnclosure::plug({});
        auto hid = sim::HidEnclosure::plug({});
        ASSERT_TRUE(twoBay->isPlugged());
        const std::weak_ptr<sim::TwoBayEnclosure> twoBayLeft = twoBay;
        const std::weak_ptr<sim::HidEnclosure> hidLeft = hid;
        twoBay->unplug();
        hid->unplug();
        twoBay.reset();
        hid.reset();
        EXPECT_TRUE(twoBayLeft.expired()) << "step " << step;
        EXPECT_TRUE(hidLeft.expired()) << "step " << step;
    }
    EXPECT_EQ(threads(), before);
}

} // namespace

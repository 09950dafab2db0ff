// HID listing and the hot-plug handler over the simulated HID bus.

#include "HidTestSupport.h"
#include "ProcessThreads.h"
#include "devices/core/EntryIDPath.h"
#include "devices/core/HIDEntryPoint.h"
#include "devices/core/HIDEnumerator.h"
#include "devices/core/HIDHotPlugRemovalHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

using namespace Kelvor;
using tw::test::pathOf;
using tw::test::wide;

namespace {

// What the handlers heard, in order, waited for with a condition variable.
struct Heard {
    // Guards the three lists, which the handlers fill while the test's own thread reads them. A
    // test that reads them directly takes this lock first.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::wstring> arrivals;
    std::vector<std::wstring> serials;
    std::vector<std::wstring> removals;

    // The handler returned here keeps a pointer to this object, so a test declares its Heard
    // before the hot-plug handler and it is destroyed after it. Paths and serials are added
    // together, so the same index in both lists means the same device.
    HIDHotPlugRemovalHandler::ArrivalHandler arrival()
    {
        return [this](const std::wstring& path, const std::wstring& serial) {
            std::lock_guard<std::mutex> lock(mutex);
            arrivals.push_back(path);
            serials.push_back(serial);
            changed.notify_all();
        };
    }
    HIDHotPlugRemovalHandler::RemovalHandler removal()
    {
        return [this](const std::wstring& path) {
            std::lock_guard<std::mutex> lock(mutex);
            removals.push_back(path);
            changed.notify_all();
        };
    }
    // The condition is evaluated with the mutex held, so it may read the lists but must not lock
    // again. False means that ten seconds went by without it coming true.
    bool waitUntil(const std::function<bool()>& ready)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), ready);
    }
    // The counts are totals since the object was made, not new events: after one arrival, the next
    // is waited for with 2. More events than asked for also satisfy the wait.
    bool waitFor(size_t arrivalCount, size_t removalCount)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10),
                                [&] { return arrivals.size() >= arrivalCount && removals.size() >= removalCount; });
    }
};

// Gives a device its own location, for tests that have several plugged at once.
platform::sim::HidDeviceConfig at(platform::sim::HidDeviceConfig config, uint32_t location)
{
    config.locationId = location;
    return config;
}

class HidHotPlugTest : public ::testing::Test {
protected:
    platform::RegistryEntryId plug(const platform::sim::HidDeviceConfig& config)
    {
        return machine.world().hid().plug(config, std::make_shared<tw::test::ScriptedHidResponder>());
    }
    void unplug(platform::RegistryEntryId service) { machine.world().hid().unplug(service); }

    tw::test::SimulatedMachine machine;
};

TEST_F(HidHotPlugTest, ListingFiltersByIdsAndReadsEveryField)
{
    const auto ours = plug(tw::test::hidConfig("KVH-1", 0x1D7A, 0x0101));
    plug(at(tw::test::hidConfig("KVH-2", 0x1D7A, 0x0202), 0x14200000));
    plug(at(tw::test::hidConfig("OTHER", 0x05AC, 0x0101), 0x14300000));

    // An id of 0 matches every device. Of the three, two have vendor 0x1D7A and two have product
    // 0x0101, but only the first has both.
    EXPECT_EQ(HIDEnumerator::enumerate(0, 0).size(), 3u);
    EXPECT_EQ(HIDEnumerator::enumerate(0x1D7A, 0).size(), 2u);
    EXPECT_EQ(HIDEnumerator::enumerate(0, 0x0101).size(), 2u);
    const auto one = HIDEnumerator::enumerate(0x1D7A, 0x0101);
    ASSERT_EQ(one.size(), 1u);
    const HIDDeviceInfo& info = one[0];
    EXPECT_EQ(info.path, pathOf(ours));
    EXPECT_EQ(info.vendorId, 0x1D7A);
    EXPECT_EQ(info.productId, 0x0101);
    EXPECT_EQ(info.serialNumber, L"KVH-1"); // the USB device's serial, found upwards
    EXPECT_EQ(info.releaseNumber, 0x0110);
    EXPECT_EQ(info.manufacturer, L"Kelvor");
    EXPECT_EQ(info.product, L"Hexbay HID");
    EXPECT_EQ(info.usagePage, 0xFF00);
    EXPECT_EQ(info.usage, 1);
    EXPECT_EQ(info.interfaceNumber, -1);
    EXPECT_EQ(info.maxInputReportSize, 64);
    EXPECT_EQ(info.maxOutputReportSize, 64);
    EXPECT_TRUE(HIDEnumerator::enumerate(0x1234, 0).empty());
    // The listing is still in scope here, so its entries hold no registry references of their own.
    EXPECT_EQ(machine.world().registry().totalReferences(), 0u);
}

TEST_F(HidHotPlugTest, ADeviceWhosePathDoesNotFitIsListedAndOpenedByEntryId)
{
    auto config = tw::test::hidConfig("KVH-LONG");
    // IOKit's path string, io_string_t, holds 512 bytes, so a name of 600 characters cannot fit in
    // it.
    config.name = std::string(600, 'n');
    const auto service = plug(config);
    const auto listed = HIDEnumerator::enumerate(0x1D7A, 0);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].path, wide(EntryIDPath::createPathFromEntryID(service)));
    HIDEntryPoint entry(listed[0].path, static_cast<IEntryPoint::AccessMode>(3), IEntryPoint::Shared, 256);
    EXPECT_TRUE(entry.validateEntryPoint()); // the entry id stands in for the path
    EXPECT_EQ(entry.getSerialNumber(), L"KVH-LONG");
}

TEST_F(HidHotPlugTest, ArrivalsAreFilteredAndEveryKnownDeviceIsReportedGoneOnce)
{
    // Plugged before any handler is registered, so it can only be known from the snapshot and must
    // never be heard as an arrival.
    const auto present = plug(tw::test::hidConfig("KVH-PRESENT"));
    // Paths are taken while the device is still plugged, because they are compared after it has
    // gone.
    const std::wstring presentPath = pathOf(present);
    Heard heard;
    {
        HIDHotPlugRemovalHandler handler;
        ASSERT_TRUE(handler.registerArrivalHandler(0x1D7A, 0x0101, heard.arrival()));
        ASSERT_TRUE(handler.registerRemovalHandler(heard.removal()));

        // Arrivals are handled in order: once ours is heard, the other one has been seen too.
        const auto other = plug(at(tw::test::hidConfig("OTHER", 0x05AC, 0x0101), 0x14300000));
        const auto ours = plug(at(tw::test::hidConfig("KVH-NEW"), 0x14200000));
        const std::wstring oursPath = pathOf(ours), otherPath = pathOf(other);
        // Only one arrival is waited for although two devices were plugged: the other vendor's
        // device is filtered out.
        ASSERT_TRUE(heard.waitFor(1, 0));
        unplug(other);   // arrived without a call, but known
        unplug(present); // known from the snapshot
        unplug(ours);
        ASSERT_TRUE(heard.waitFor(1, 3));
        // Another round after the first shows the notifications stay armed.
        const auto again = plug(at(tw::test::hidConfig("KVH-AGAIN"), 0x14400000));
        const std::wstring againPath = pathOf(again);
        ASSERT_TRUE(heard.waitFor(2, 3));
        unplug(again);
        // Totals again: two arrivals passed the filter, but all four devices were known and so
        // give four removals.
        ASSERT_TRUE(heard.waitFor(2, 4));

        // Declared after the handler, so the mutex is free again before the handler is destroyed
        // and a callback still running can finish.
        std::lock_guard<std::mutex> lock(heard.mutex);
        EXPECT_EQ(heard.arrivals, (std::vector<std::wstring>{oursPath, againPath}));
        EXPECT_EQ(heard.serials, (std::vector<std::wstring>{L"KVH-NEW", L"KVH-AGAIN"}));
        // The removals follow the order of unplugging, and the filtered device is among them: the
        // vendor and product filter applies to arrivals only.
        EXPECT_EQ(heard.removals, (std::vector<std::wstring>{otherPath, presentPath, oursPath, againPath}));
    }
    // The handler was destroyed at the end of the block, so whatever it held for its notifications
    // must have been given back.
    EXPECT_EQ(machine.world().registry().totalReferences(), 0u);
}

TEST_F(HidHotPlugTest, WithoutAnArrivalHandlerArrivalsAreNotRemembered)
{
    // Present before the handler is registered and therefore known, so its removal can serve as a
    // signal that the observer has got this far.
    const auto sync = plug(at(tw::test::hidConfig("KVH-SYNC"), 0x14300000));
    const std::wstring syncPath = pathOf(sync);
    Heard heard;
    HIDHotPlugRemovalHandler handler;
    ASSERT_TRUE(handler.registerRemovalHandler(heard.removal()));
    const auto unseen = plug(tw::test::hidConfig("KVH-UNSEEN"));
    unplug(unseen);
    unplug(sync);
    // The observer handles the unseen device's arrival before any removal after it: once the
    // known device's removal is heard, the unseen one was met without an arrival handler.
    ASSERT_TRUE(heard.waitFor(0, 1));
    ASSERT_TRUE(handler.registerArrivalHandler(0, 0, heard.arrival()));
    const auto marker = plug(at(tw::test::hidConfig("KVH-MARKER"), 0x14200000));
    const std::wstring markerPath = pathOf(marker);
    ASSERT_TRUE(heard.waitFor(1, 0));
    unplug(marker);
    // Two removals in total, the first known device's and the marker's.
    ASSERT_TRUE(heard.waitFor(1, 2));
    std::lock_guard<std::mutex> lock(heard.mutex);
    // The unseen device is missing here: it came and went with no arrival handler registered, so
    // its removal was not reported.
    EXPECT_EQ(heard.removals, (std::vector<std::wstring>{syncPath, markerPath}));
}

TEST_F(HidHotPlugTest, ALaterRemovalHandlerReplacesTheFirstOnTheSameObserver)
{
    const auto first = plug(at(tw::test::hidConfig("KVH-FIRST"), 0x14200000));
    const auto second = plug(at(tw::test::hidConfig("KVH-SECOND"), 0x14300000));
    const std::wstring firstPath = pathOf(first), secondPath = pathOf(second);
    Heard replaced, current;
    HIDHotPlugRemovalHandler handler;
    ASSERT_TRUE(handler.registerRemovalHandler(replaced.removal()));
    // Hearing this removal shows that the observer is running, so the thread count below includes
    // it.
    unplug(first);
    ASSERT_TRUE(replaced.waitFor(0, 1));
    const size_t threads = tw::test::threadsOfThisProcess();
    ASSERT_TRUE(handler.registerRemovalHandler(current.removal()));
    EXPECT_EQ(tw::test::threadsOfThisProcess(), threads) << "the running observer serves the new handler";
    unplug(second);
    ASSERT_TRUE(current.waitFor(0, 1));
    std::lock_guard<std::mutex> lock(current.mutex);
    EXPECT_EQ(current.removals, std::vector<std::wstring>{secondPath});
    // The two objects have separate mutexes, so both lists can be held still and compared
    // together.
    std::lock_guard<std::mutex> replacedLock(replaced.mutex);
    EXPECT_EQ(replaced.removals, std::vector<std::wstring>{firstPath}) << "and the replaced one hears nothing more";
}

TEST_F(HidHotPlugTest, ARemovalRacingTheStartIsReportedAtMostOnceAndLaterOnesStillArrive)
{
    // The removal can land before the snapshot, before the notifications are armed, or in the
    // observer's first slice; whichever it is, the removal notification must stay armed.
    for (int round = 0; round < 20; ++round) {
        // The round is added to the location, so no two rounds plug a device at the same place.
        const auto racing = plug(at(tw::test::hidConfig("KVH-RACE"), 0x14100000 + round));
        // Has to come before the thread starts, since the device may be gone at any moment after
        // that.
        const std::wstring racingPath = pathOf(racing);
        Heard heard;
        HIDHotPlugRemovalHandler handler;
        std::thread remover([&] { unplug(racing); });
        ASSERT_TRUE(handler.registerRemovalHandler(heard.removal()));
        // The race is over once the thread has joined, so the racing device is gone before
        // arrivals are listened for and cannot be taken for the later one.
        remover.join();
        ASSERT_TRUE(handler.registerArrivalHandler(0, 0, heard.arrival()));
        const auto later = plug(at(tw::test::hidConfig("KVH-LATER"), 0x15100000 + round));
        const std::wstring laterPath = pathOf(later);
        // The later device must be known before it is unplugged, or its removal would go
        // unreported.
        ASSERT_TRUE(heard.waitFor(1, 0)) << round;
        unplug(later);
        // Waits for the path and not for a count, because the racing removal may or may not have
        // been reported and the list may hold one entry or two.
        ASSERT_TRUE(heard.waitUntil([&] {
            return std::count(heard.removals.begin(), heard.removals.end(), laterPath) == 1;
        })) << round;
        std::lock_guard<std::mutex> lock(heard.mutex);
        EXPECT_EQ(heard.removals.back(), laterPath) << round;
        EXPECT_EQ(std::count(heard.removals.begin(), heard.removals.end(), laterPath), 1) << round;
        // The later device accounts for exactly one entry, which leaves room for at most one from
        // the racing device.
        EXPECT_LE(heard.removals.size(), 2u) << round;
        if (heard.removals.size() == 2) {
            EXPECT_NE(heard.removals.front(), laterPath) << round;
        }
    }
}

} // namespace

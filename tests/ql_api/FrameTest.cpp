// The library life cycle, the adapter table and the request frame over scripted controllers.

#include "AdapterManagement.h"
#include "AdapterTableGuard.h"
#include "RequestFrame.h"
#include "ManualClockScope.h"
#include "ScriptedController.h"
#include "StartedLibraryTest.h"
#include "platform/Clock.h"
#include "ql_api/QlApi.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

using namespace ql::status;

namespace {

std::shared_ptr<ScriptedController> controller(const char* serial)
{
    auto c = std::make_shared<ScriptedController>();
    c->setSerial(serial);
    return c;
}

// Reads the serial up to its first zero byte, so the record must hold a terminated string there.
std::string serialOf(const _Adapter_Info& info)
{
    return std::string(reinterpret_cast<const char*>(info.raw + ql::adapter_info::kSerial));
}

// Sends the smallest possible request, a class byte, 0x05 and fourteen zeros without data, through
// the frame. The status of the exchange comes back through QL_RunFrame, so a test sees either that
// or the frame's own refusal.
uint8_t sendTo(uint8_t adapterNo, FrameVariant variant, uint8_t cls, CapabilityTest capable = nullptr)
{
    return QL_RunFrame(adapterNo, variant, capable, [&](AdapterData* adapter) {
        const uint8_t block[16] = {cls, 0x05};
        return adapter->process(adapter, block, nullptr, 0, 0);
    });
}

// 0x8 is bit 3 of the advanced features. A record of zeros always fails this test, which the null
// adapter cases make use of.
bool needsFeatureBit3(const uint8_t* record) { return QL_HasAdvancedFeature(record, 0x8); }

using LibraryFrame = StartedLibraryTest;

}  // namespace

// Shows that start-up is done once and that adapter records are served from memory. The second
// Initialize neither scans nor sends, and after three queries for adapter information the first
// controller's log still holds its single request.
TEST_F(LibraryFrame, InitialiseFindsAdaptersAndASecondInitialiseChangesNothing)
{
    auto first = controller("SER-A");
    auto second = controller("SER-B");
    installScriptedControllers({first, second});
    ASSERT_EQ(QL_API_Initialize(), 0);
    EXPECT_EQ(scansInThisTest(), 1);
    EXPECT_EQ(QL_Adapter_GetCount(), 2);

    ASSERT_EQ(QL_API_Initialize(), 0);
    EXPECT_EQ(scansInThisTest(), 1);
    EXPECT_EQ(QL_Adapter_GetCount(), 2);
    EXPECT_EQ(first->log.size(), 1u);  // the one adapter-information request

    uint8_t count = 0;
    _Adapter_Info info[8];
    ASSERT_EQ(QL_Adapter_GetInfo(255, &count, info), kSuccess);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(serialOf(info[0]), "SER-A");
    EXPECT_EQ(serialOf(info[1]), "SER-B");
    // Asked for by number, adapter 1 is written to the first element of the array, not to the
    // element of its own number. An unknown number sets the count to 0 and gives kInvalidAdapter.
    ASSERT_EQ(QL_Adapter_GetInfo(1, &count, info), kSuccess);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(serialOf(info[0]), "SER-B");
    EXPECT_EQ(QL_Adapter_GetInfo(2, &count, info), kInvalidAdapter);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(first->log.size(), 1u);  // cached records: nothing sent
}

// Numbers are given to controllers that answered, not to their place in the list: the silent one
// is first, yet GOOD becomes adapter 0. The request sent to number 0 must therefore arrive at
// GOOD.
TEST_F(LibraryFrame, ControllerSilentOnAdapterInformationGetsNoNumber)
{
    auto silent = controller("SILENT");
    silent->answersInfo = false;
    auto good = controller("GOOD");
    installScriptedControllers({silent, good});
    QL_API_Initialize();
    EXPECT_EQ(QL_Adapter_GetCount(), 1);
    uint8_t count = 0;
    _Adapter_Info info[8];
    ASSERT_EQ(QL_Adapter_GetInfo(0, &count, info), kSuccess);
    EXPECT_EQ(serialOf(info[0]), "GOOD");
    EXPECT_EQ(sendTo(0, FrameVariant::Checked, 0xF0), kSuccess);
    EXPECT_EQ(good->requests().size(), 1u);
    EXPECT_TRUE(silent->requests().empty());
}

// The table has numbers 0 to 7. The ninth controller's log stays empty, so the scan does not even
// ask it for its information once the table is full.
TEST_F(LibraryFrame, AtMostEightAdapters)
{
    std::vector<std::shared_ptr<ScriptedController>> nine;
    for (int i = 0; i < 9; ++i)
        nine.push_back(controller(("C" + std::to_string(i)).c_str()));
    installScriptedControllers(nine);
    QL_API_Initialize();
    EXPECT_EQ(QL_Adapter_GetCount(), 8);
    EXPECT_TRUE(nine[8]->log.empty());
    uint8_t count = 0;
    _Adapter_Info info[8];
    ASSERT_EQ(QL_Adapter_GetInfo(255, &count, info), kSuccess);
    EXPECT_EQ(count, 8);
    EXPECT_EQ(serialOf(info[7]), "C7");
}

TEST_F(LibraryFrame, NoControllerMeansCountZero)
{
    installScriptedControllers({});
    QL_API_Initialize();
    // Starts at a value other than 0, so the check below proves that the call wrote the count.
    // Asking for all adapters succeeds with none present, whereas asking for a particular one is
    // an error.
    uint8_t count = 7;
    _Adapter_Info info[8];
    EXPECT_EQ(QL_Adapter_GetInfo(255, &count, info), kSuccess);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(sendTo(0, FrameVariant::Checked, 0xF0), kInvalidAdapter);
    EXPECT_EQ(sendTo(0, FrameVariant::Lookup, 0xF0), kInvalidAdapter);  // the null adapter's exchange
}

// The frame checks the adapter number, then the capability, then runs the exchange. Lookup differs
// in that an unknown number yields the null adapter instead of a refusal, so its capability test
// comes first and the invalid number shows up in the exchange alone. The count of logged requests
// proves that a refused call sends nothing.
TEST_F(LibraryFrame, FrameChecksInOrder)
{
    auto c = controller("X");
    installScriptedControllers({c});
    QL_API_Initialize();
    struct Case {
        uint8_t adapterNo;
        FrameVariant variant;
        uint8_t cls;
        CapabilityTest capable;
        uint8_t expected;
        size_t sent;
    };
    const Case cases[] = {
        {0, FrameVariant::Checked, 0xF0, nullptr, kSuccess, 1},
        {1, FrameVariant::Checked, 0xF0, nullptr, kInvalidAdapter, 0},
        {1, FrameVariant::HeldWithIndex, 0xF0, nullptr, kInvalidAdapter, 0},
        {1, FrameVariant::Lookup, 0xF0, nullptr, kInvalidAdapter, 0},        // null adapter answers 13
        {1, FrameVariant::Lookup, 0xF0, needsFeatureBit3, kNotSupported, 0}, // its zero record lacks every bit
        {0, FrameVariant::Held, 0xF0, needsFeatureBit3, kNotSupported, 0},
        {0, FrameVariant::Held, 0xF1, nullptr, kSuccess, 1},
    };
    for (const Case& k : cases) {
        c->log.clear();
        EXPECT_EQ(sendTo(k.adapterNo, k.variant, k.cls, k.capable), k.expected) << int(k.adapterNo) << " " << int(k.cls);
        EXPECT_EQ(c->log.size(), k.sent) << int(k.adapterNo) << " " << int(k.cls);
    }
}

// With RAID mode off, the classes 0xF1 and 0xF2 are refused before anything is sent, while 0xF3
// still passes. A null block gives the same status, so process must not read its class byte
// without checking the pointer.
TEST_F(LibraryFrame, ControllerWithoutRaidFunctionsRefusesRaidAndBlockRequests)
{
    auto c = controller("NORAID");
    c->setSupportRAIDMode(0);
    installScriptedControllers({c});
    QL_API_Initialize();
    c->log.clear();
    EXPECT_EQ(sendTo(0, FrameVariant::Checked, 0xF1), kNotSupported);
    EXPECT_EQ(sendTo(0, FrameVariant::Checked, 0xF2), kNotSupported);
    EXPECT_TRUE(c->log.empty());
    EXPECT_EQ(QL_RunFrame(0, FrameVariant::Checked, nullptr,
                          [](AdapterData* a) { return a->process(a, nullptr, nullptr, 0, 0); }),
              kNotSupported);
    EXPECT_EQ(sendTo(0, FrameVariant::Checked, 0xF3), kSuccess);
    EXPECT_EQ(c->log.size(), 1u);
}

// Finalize may be repeated and leaves an object in place that answers calls, so late callers get a
// status instead of a crash. Checked and Held report the invalid number, while Lookup with a
// capability test reports kNotSupported because the null adapter's record has no features.
TEST_F(LibraryFrame, FinaliseLeavesTheNullManagerAndCanStartAgain)
{
    auto c = controller("X");
    installScriptedControllers({c});
    QL_API_Initialize();
    ASSERT_EQ(QL_Adapter_GetCount(), 1);
    EXPECT_EQ(QL_API_Finalize(), 0);
    EXPECT_EQ(QL_API_Finalize(), 0);
    EXPECT_EQ(QL_Adapter_GetCount(), 0);
    uint8_t count = 0;
    _Adapter_Info info[8];
    EXPECT_EQ(QL_Adapter_GetInfo(0, &count, info), kInvalidAdapter);
    EXPECT_EQ(sendTo(0, FrameVariant::Checked, 0xF0), kInvalidAdapter);
    EXPECT_EQ(sendTo(0, FrameVariant::Lookup, 0xF0, needsFeatureBit3), kNotSupported);
    EXPECT_EQ(sendTo(0, FrameVariant::Held, 0xF0), kInvalidAdapter);

    installScriptedControllers({c});
    QL_API_Initialize();
    EXPECT_EQ(QL_Adapter_GetCount(), 1);
    // Counts the two starts; neither Finalize nor the calls made in between may trigger a scan.
    EXPECT_EQ(scansInThisTest(), 2);
}

// Numbers follow the order of the latest scan and do not stay with a controller: B takes over
// number 0 from A. A caller that keeps a number across a rescan may be talking to another adapter.
TEST_F(LibraryFrame, RescanRebuildsTheAdapters)
{
    auto a = controller("A");
    auto b = controller("B");
    installScriptedControllers({a});
    QL_API_Initialize();
    EXPECT_EQ(QL_Adapter_GetCount(), 1);
    installScriptedControllers({b, a});
    QL_API_RescanAdapter();
    ASSERT_EQ(QL_Adapter_GetCount(), 2);
    uint8_t count = 0;
    _Adapter_Info info[8];
    QL_Adapter_GetInfo(0, &count, info);
    EXPECT_EQ(serialOf(info[0]), "B");
}

// Holds a reference by hand to stand for an exchange that does not end. WaitRef then sleeps four
// times 10 ms on the manual clock, returns 0 and leaves the manager closed to new references. The
// test goes on to release the reference and reopen the manager, which restores normal service.
TEST_F(LibraryFrame, WaitRefGivesUpAfterFourSleepsWhileAnExchangeIsInFlight)
{
    tw::test::ManualClockScope clockScope;
    platform::ManualClock* clock = &clockScope.clock();
    auto c = controller("X");
    installScriptedControllers({c});
    QL_API_Initialize();
    AdapterManagement* manager = gAdapterManagement;

    ASSERT_EQ(manager->AddSelfRef(manager), 1);
    // Start-up may have slept on this clock too, so the list is emptied to count WaitRef's sleeps
    // alone.
    clock->clearSleeps();
    EXPECT_EQ(manager->WaitRef(manager), 0);
    ASSERT_EQ(clock->sleeps().size(), 4u);
    for (auto slept : clock->sleeps())
        EXPECT_EQ(slept, std::chrono::milliseconds(10));
    // Not ready: nothing counts and held calls are refused with their preset.
    EXPECT_EQ(QL_Adapter_GetCount(), 0);
    EXPECT_EQ(manager->AddSelfRef(manager), 0);
    EXPECT_EQ(sendTo(0, FrameVariant::Held, 0xF0), kNotInitialized);
    // The last argument replaces the status given when no reference can be taken. The callback
    // would return 0, so kNotSupported also proves that it was not run.
    EXPECT_EQ(QL_RunFrame(0, FrameVariant::Held, nullptr, [](AdapterData*) { return uint8_t(0); }, kNotSupported),
              kNotSupported);
    manager->ReduceSelfRef(manager);

    clock->clearSleeps();
    EXPECT_EQ(manager->WaitRef(manager), 1);
    EXPECT_TRUE(clock->sleeps().empty());
    // A successful WaitRef does not reopen the manager by itself; whoever waited clears the flag
    // after the work is done, and held calls get through again.
    manager->removeWaitForRescanFlag(manager);
    EXPECT_EQ(QL_Adapter_GetCount(), 1);
    EXPECT_EQ(sendTo(0, FrameVariant::Held, 0xF0), kSuccess);
    // Each held call must give its reference back, or the next rescan would wait in vain.
    EXPECT_EQ(manager->refCount.load(), 0);
}

// Covers two ways of re-entering the library on one thread: from inside an exchange, and while the
// thread holds the table exclusively. If either lock were not re-entrant the test would hang
// instead of failing an expectation.
TEST_F(LibraryFrame, NestedCallsInsideAnExchangeAndDuringTheScanDoNotDeadlock)
{
    auto c = controller("X");
    uint8_t countSeenDuringScan = 99;
    c->responder = [&](const uint8_t*, uint8_t*, uint32_t, uint8_t) {
        // A nested QL_ call from inside an exchange.
        uint8_t count = 0;
        _Adapter_Info info[8];
        // The nested call's status becomes the status of the outer exchange, so the success
        // checked below stands for both.
        return QL_Adapter_GetInfo(0, &count, info);
    };
    installScriptedControllers({c});
    QL_API_Initialize();
    EXPECT_EQ(sendTo(0, FrameVariant::HeldWithIndex, 0xF0), kSuccess);

    // The scanning thread itself calls into the library (as the start-up synchronisation does).
    auto d = controller("Y");
    d->answersInfo = true;
    installScriptedControllers({d});
    // The thread takes the exclusive hold itself, and the rescan and the count both run under it.
    // The result is checked after join, so the two threads never touch it at the same time.
    std::thread scan([&] {
        ExclusiveTableHold hold;
        QL_API_RescanAdapter();
        countSeenDuringScan = QL_Adapter_GetCount();
    });
    scan.join();
    EXPECT_EQ(countSeenDuringScan, 1);
}

// Forces one interleaving: a call blocks inside its exchange, a rescan queues behind it, and then
// the call is released. The exchange records the number of scans as its last step. It must still
// see 1, because a scan at that point would have replaced the adapter it was using.
TEST_F(LibraryFrame, RescanWaitsForACallInFlight)
{
    auto c = controller("X");
    std::mutex m;
    std::condition_variable cv;
    bool inside = false;
    bool release = false;
    // -1 would remain if the exchange had never got to its end, which keeps that case apart from a
    // scan count.
    std::atomic<int> scansWhenExchangeEnded {-1};
    c->responder = [&](const uint8_t*, uint8_t*, uint32_t, uint8_t) {
        std::unique_lock<std::mutex> lock(m);
        inside = true;
        cv.notify_all();
        // Waiting gives up the mutex, so the main thread can set the flag. The predicate covers
        // both a spurious wake-up and a notification sent before the wait began.
        cv.wait(lock, [&] { return release; });
        scansWhenExchangeEnded = scansInThisTest();
        return uint8_t(0);
    };
    installScriptedControllers({c});
    // The responder blocks until released, so this start works because the information request
    // during the scan is answered without it.
    QL_API_Initialize();

    std::thread call([] { sendTo(0, FrameVariant::Checked, 0xF0); });
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return inside; });
    }
    std::thread rescan([] { QL_API_RescanAdapter(); });
    // Starting the thread does not mean that it has reached the lock. Spinning until a writer is
    // waiting makes sure the rescan is really queued before the exchange may end; without it the
    // test could pass with no overlap at all.
    while (AdapterTableGuard::waitingWriters() == 0)
        std::this_thread::yield();
    {
        std::lock_guard<std::mutex> lock(m);
        release = true;
    }
    cv.notify_all();
    call.join();
    rescan.join();
    EXPECT_EQ(scansWhenExchangeEnded.load(), 1);  // the adapter object outlived the exchange
    EXPECT_EQ(scansInThisTest(), 2);
    EXPECT_EQ(QL_Adapter_GetCount(), 1);
}

// The shared periodic worker and the rescan notifier.

#include "ql_api/ReScanNotify.h"
#include "ShareMemory.h"
#include "ManualClockScope.h"
#include "ScriptedController.h"
#include "StartedLibraryTest.h"
#include "platform/Bytes.h"
#include "platform/Clock.h"
#include "ql_api/QlApi.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using Worker = StartedLibraryTest;
using platform::bytes::setU16le;

// Both workers are created under the name "poll", so they share one memory area and one counter.
// Only the area's first user calls its callback, and the second has to take over once the first is
// closed.
TEST_F(Worker, OneRunnerCallsTheCallbackOthersOnlyCount)
{
    tw::test::ManualClockScope clock;
    installScriptedControllers({});
    QL_API_Initialize();
    // The callback runs on a worker's thread while the test thread polls these, so they are
    // atomic. They must outlive both workers, which hold their addresses.
    std::atomic<int> firstCalls {0};
    std::atomic<int> secondCalls {0};
    auto count = [](void* calls) { ++*static_cast<std::atomic<int>*>(calls); };
    APIThread* first = APIThreadClass("poll", 2, count, &firstCalls);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->runner.load(), 1);
    // There is no time limit here: a runner that never calls back shows up as a hang, not as a
    // failed check.
    while (firstCalls < 5)
        std::this_thread::yield();
    EXPECT_EQ(first->exist(first), 1);  // alone, the runner only adds to the counter

    APIThread* second = APIThreadClass("poll", 2, count, &secondCalls);
    EXPECT_EQ(second->memory->firstUser, 0);  // the area's first user runs; the other counts

    first->pause(first);
    const int paused = firstCalls;
    first->resume(first);
    while (firstCalls < paused + 2)
        std::this_thread::yield();

    // Without its runner the other worker takes over.
    first->close(&first);
    EXPECT_EQ(first, nullptr);
    // The takeover may already have begun when this is read, so the wait is for growth beyond it
    // and not for a fixed total.
    const int before = secondCalls;
    while (secondCalls < before + 2)
        std::this_thread::yield();
    second->close(&second);
    QL_API_Finalize();
}

// Read as signed 16-bit numbers, 0x8000 would be -32768 and 0xFFFF would be -1, and a test for
// "above 0" would fail for both.
TEST_F(Worker, TheSharedCounterIsUnsigned)
{
    tw::test::ManualClockScope clock;
    installScriptedControllers({});
    QL_API_Initialize();
    APIThread* worker = APIThreadClass("count", 2, nullptr, nullptr);
    ASSERT_NE(worker, nullptr);
    worker->pause(worker); // the counter stays as written below
    MemoryFunction* memory = worker->memory;
    // The counter is the 16-bit little-endian value at byte 2 of the shared area, and it is
    // written under the area's lock.
    auto setCounter = [&](uint16_t value) {
        memory->lock(memory);
        setU16le(memory->getMemory(memory), 2, value);
        memory->unlock(memory);
    };
    // A counter at or above 0x8000 is still above 0; only 0 says no worker counts.
    setCounter(0x8000);
    EXPECT_EQ(worker->exist(worker), 1);
    setCounter(0xFFFF);
    EXPECT_EQ(worker->exist(worker), 1);
    setCounter(0);
    EXPECT_EQ(worker->exist(worker), 0);
    worker->close(&worker);
    QL_API_Finalize();
}

TEST_F(Worker, APeriodOfZeroWaitsOnlyBeforeTheFirstRound)
{
    tw::test::ManualClockScope clock;
    installScriptedControllers({});
    QL_API_Initialize();
    std::atomic<int> calls{0};
    APIThread* worker = APIThreadClass(
        "eager", 0, [](void* c) { ++*static_cast<std::atomic<int>*>(c); }, &calls);
    ASSERT_NE(worker, nullptr);
    while (calls < 3)
        std::this_thread::yield();
    worker->close(&worker);
    // At least three rounds have run by now, yet just one recorded sleep may be the 1000 ms wait.
    // A wait before each round would give three or more.
    int secondWaits = 0;
    for (double ms : clock.sleepsMs())
        secondWaits += ms == 1000 ? 1 : 0;
    EXPECT_EQ(secondWaits, 1);
    QL_API_Finalize();
}

TEST(RescanNotifier, EnableAndDisable)
{
    ReScanNotify* notifier = CreateReScanNotify(nullptr);
    EXPECT_EQ(notifier->flags[1], 1);
    EXPECT_EQ(notifier->flags[2], 0);
    QL_NOTIFY_enable(notifier);
    EXPECT_EQ(notifier->flags[2], 1);
    QL_NOTIFY_disable(notifier);
    EXPECT_EQ(notifier->flags[2], 0);
    notifier->close(&notifier);
    EXPECT_EQ(notifier, nullptr);
    // The default notifier is one shared object: closing it leaves the pointer as it was, and the
    // next request returns the same one. A created notifier has its pointer nulled instead.
    ReScanNotify* none = CreateDefaultReScanNotify();
    none->close(&none);
    EXPECT_EQ(none, CreateDefaultReScanNotify());
}

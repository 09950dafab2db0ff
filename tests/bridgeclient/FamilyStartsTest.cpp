// How the device families' threads tell the window that a family has started: a pipe they write a
// wake-up to and the window watches, and the gateway's descriptor of it over the default facade.
#include "WakePipe.h"

#include <bridgeclient/Bridge.h>

#include <gtest/gtest.h>

#include <poll.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace {

bool readable(int descriptor, int timeoutMs)
{
    pollfd watched{descriptor, POLLIN, 0};
    return ::poll(&watched, 1, timeoutMs) == 1 && (watched.revents & POLLIN) != 0;
}

TEST(WakePipe, WakeUpsFromAnyThreadAreTakenAsOne)
{
    WakePipe pipe;
    ASSERT_GE(pipe.readDescriptor(), 0);
    EXPECT_FALSE(readable(pipe.readDescriptor(), 0));
    EXPECT_FALSE(pipe.take());

    std::vector<std::thread> wakers;
    for (int i = 0; i < 4; ++i) {
        wakers.emplace_back([&pipe] { pipe.wake(); });
    }
    for (std::thread& waker : wakers) {
        waker.join();
    }
    EXPECT_TRUE(readable(pipe.readDescriptor(), 0));
    EXPECT_TRUE(pipe.take());
    EXPECT_FALSE(readable(pipe.readDescriptor(), 0));
    EXPECT_FALSE(pipe.take());
}

// A window that does not take its wake-ups must never hold a family's thread: once the pipe is
// full, a wake-up is dropped (one is waiting anyway).
TEST(WakePipe, AFullPipeNeverHoldsTheWaker)
{
    WakePipe pipe;
    std::promise<void> woken;
    std::future<void> done = woken.get_future();
    std::thread waker([&] {
        // Far more than a pipe holds.
        for (int i = 0; i < 1 << 17; ++i) {
            pipe.wake();
        }
        woken.set_value();
    });
    // A waker that a full pipe holds fails here, in seconds, and not at the suite's time limit.
    const bool held = done.wait_for(std::chrono::seconds(10)) != std::future_status::ready;
    while (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        pipe.take(); // lets a held waker end
    }
    waker.join();
    ASSERT_FALSE(held) << "a full pipe held the thread that wakes the window";
    EXPECT_TRUE(pipe.take());
    EXPECT_FALSE(pipe.take());
}

TEST(BridgeFamilyStarts, TheDefaultFacadesFamiliesTellWhenTheyHaveStarted)
{
    Bridge::setWrapperMaker({});
    const int descriptor = Bridge::familyStartDescriptor();
    ASSERT_GE(descriptor, 0);
    Bridge::takeFamilyStarts();

    Bridge::init();
    ASSERT_TRUE(readable(descriptor, 60000)) << "no family told that it had started";
    const quint64 mark = Bridge::changeMark();
    EXPECT_TRUE(Bridge::takeFamilyStarts());
    EXPECT_NE(Bridge::changeMark(), mark) << "lists read before a family joined are not current";

    // The end waits for every family's start; nothing is told after it.
    Bridge::destroy();
    Bridge::takeFamilyStarts();
    EXPECT_FALSE(readable(descriptor, 0));
    EXPECT_FALSE(Bridge::takeFamilyStarts());
    EXPECT_EQ(Bridge::familyStartDescriptor(), descriptor) << "the descriptor stays for the process's life";
}

} // namespace

/*
 * Runs a callback periodically on a worker thread and lets several users of one named shared area
 * agree on who runs it. One worker is the runner: it raises a shared counter and calls back, while
 * the others count it down and take over when it reaches zero. Creation enters the user in the
 * area and closing takes it out again. The rescan notifier beside it only keeps an enable flag;
 * its init and send do nothing.
 */
#include "ql_api/ReScanNotify.h"

#include "ShareMemory.h"
#include "platform/Bytes.h"
#include "platform/Clock.h"

#include <cstdlib>
#include <new>
#include <string>

using namespace platform::bytes;

namespace {

void notifyNothing(ReScanNotify*) {}
void notifyClose(ReScanNotify** holder)
{
    if (holder && *holder) {
        std::free(*holder);
        *holder = nullptr;
    }
}
void notifyDisable(ReScanNotify* self) { self->flags[2] = 0; }
void notifyEnable(ReScanNotify* self) { self->flags[2] = 1; }
void closeNothing(ReScanNotify**) {}

// Shared area: u16 period in seconds, u16 counter, u16 user count.
constexpr size_t kPeriod = 0;
constexpr size_t kCounter = 2;
constexpr size_t kUsers = 4;

uint8_t* area(APIThread* self) { return self->memory ? self->memory->getMemory(self->memory) : nullptr; }

// Dereferences memory unchecked, so callers first make sure that area() is not null.
template <class F>
void underLock(APIThread* self, F change)
{
    self->memory->lock(self->memory);
    change(area(self));
    self->memory->unlock(self->memory);
}

void body(APIThread* self)
{
    if (!area(self))
        return;
    // The delay leaves APIThreadClass time to add this worker's 1 to the counter.
    platform::Clock::sleepMs(1000);
    while (!self->stop) {
        uint16_t period = 0;
        underLock(self, [&](uint8_t* a) {
            if (self->enabled) {
                if (self->runner) {
                    // The runner adds one per user and each other worker subtracts one. With 3
                    // users a full round gives +3 - 2, so the counter stays above zero while the
                    // runner works.
                    setU16le(a, kCounter, static_cast<uint16_t>(u16le(a, kCounter) + u16le(a, kUsers)));
                    // The callback runs with the area locked, so it should be short.
                    if (self->callback)
                        self->callback(self->userData);
                } else {
                    const uint16_t counter = static_cast<uint16_t>(u16le(a, kCounter) - 1);
                    setU16le(a, kCounter, counter);
                    // The counter is unsigned, so this means exactly zero. The new runner puts it
                    // back to 1 and makes its first callback in the next round.
                    if (counter < 1) {
                        self->runner = 1;  // the runner stopped counting: take over
                        setU16le(a, kCounter, static_cast<uint16_t>(counter + 1));
                    }
                }
            }
            // Read again each round, so a period set by a newer user of the area takes effect here
            // too.
            period = u16le(a, kPeriod);
        });
        // Sleeping in steps of one second lets closeWorker's join return without waiting out a
        // long period.
        for (uint16_t s = 0; s < period && !self->stop; ++s)
            platform::Clock::sleepMs(1000);
    }
}

// The thread keeps looping but neither counts nor calls back. With the runner paused, another
// worker's countdown can reach zero and take over.
void pauseWorker(APIThread* self) { self->enabled = 0; }
void resumeWorker(APIThread* self) { self->enabled = 1; }

// The counter belongs to the area, so the answer covers all workers of that name, not just this
// one.
uint8_t existWorker(APIThread* self)
{
    if (!area(self))
        return 0;
    uint8_t result = 0;
    underLock(self, [&](uint8_t* a) { result = u16le(a, kCounter) > 0; });
    return result;
}

// Must not be called from the callback, because the worker thread would then join itself.
void closeWorker(APIThread** holder)
{
    if (!holder || !*holder)
        return;
    APIThread* self = *holder;
    if (area(self)) {
        underLock(self, [&](uint8_t* a) {
            self->stop = 1;
            self->enabled = 0;
            setU16le(a, kCounter, static_cast<uint16_t>(u16le(a, kCounter) - 1));
            setU16le(a, kUsers, static_cast<uint16_t>(u16le(a, kUsers) - 1));
        });
    }
    // Repeated for a worker without an area, which skips the block above.
    self->stop = 1;
    if (self->thread.joinable())
        self->thread.join();
    // Only after the join, since the thread uses the area until it ends.
    if (self->memory)
        self->memory->destructor(&self->memory);
    // The object was built by placement new in calloc memory, so it is destroyed by hand and then
    // freed.
    self->~APIThread();
    std::free(self);
    *holder = nullptr;
}

}  // namespace

ReScanNotify* CreateReScanNotify(void*)
{
    auto* self = static_cast<ReScanNotify*>(std::calloc(1, sizeof(ReScanNotify)));
    if (!self)
        return nullptr;
    self->flags[1] = 1;
    self->init = notifyNothing;
    self->send = notifyNothing;
    self->close = notifyClose;
    self->disable = notifyDisable;
    self->enable = notifyEnable;
    return self;
}

// One static object is shared by all callers; its close does nothing and it must not be freed.
ReScanNotify* CreateDefaultReScanNotify()
{
    static ReScanNotify nullNotify = {{0, 0, 0}, {0, 0}, notifyNothing, notifyNothing, closeNothing, notifyNothing, notifyNothing};
    return &nullNotify;
}

void QL_NOTIFY_enable(ReScanNotify* notifier)
{
    if (notifier)
        notifier->enable(notifier);
}

void QL_NOTIFY_disable(ReScanNotify* notifier)
{
    if (notifier)
        notifier->disable(notifier);
}

void init_rescan() {}

APIThread* APIThreadClass(const char* name, uint16_t periodSeconds, void (*callback)(void*), void* userData)
{
    void* memory = std::calloc(1, sizeof(APIThread));
    if (!memory)
        return nullptr;
    auto* self = new (memory) APIThread();
    self->runner = 0;
    self->stop = 0;
    self->enabled = 1;
    self->userData = userData;
    self->callback = callback;
    self->areaSize = 12;
    self->pause = pauseWorker;
    self->resume = resumeWorker;
    self->close = closeWorker;
    self->exist = existWorker;
    // "Thread" takes 6 of the 32 characters, so names that agree in their first 26 share one area.
    const std::string areaName = ("Thread" + std::string(name ? name : "")).substr(0, 32);
    self->memory = MemoryFunctionClass(areaName.c_str(), self->areaSize);
    if (area(self)) {
        underLock(self, [&](uint8_t* a) {
            setU16le(a, kUsers, static_cast<uint16_t>(u16le(a, kUsers) + 1));
            setU16le(a, kPeriod, periodSeconds);
        });
        // The first user of the area starts as the runner; later ones begin by counting down.
        if (self->memory->firstUser)
            self->runner = 1;
    }
    try {
        self->thread = std::thread(body, self);
    } catch (...) {
        // Without a thread the object is still returned; closeWorker checks joinable before it
        // joins.
        self->runner = 0;
        return self;
    }
    if (area(self))
        underLock(self, [&](uint8_t* a) { setU16le(a, kCounter, static_cast<uint16_t>(u16le(a, kCounter) + 1)); });
    return self;
}

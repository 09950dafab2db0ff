/*
 * Keeps a table of devices whose last command timed out and probes them from one background thread
 * until they answer or are gone. Callers ask holdsBack before sending and report each result
 * through taskEnded, which adds or removes table entries and starts the thread on the first
 * time-out. The probe's own request reports the same way, so an answer to it lifts the silence.
 * One mutex guards the table, the kept adapter records and the stop flag; a generation counter
 * with a condition variable tells the sleeping probe that the table changed.
 */
#include "SilentDevices.h"

#include "MacFileHandle.h"
#include "QlLock.h"
#include "Logger.h"
#include "platform/Clock.h"
#include "platform/ThreadName.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace {

using platform::RegistryEntryId;
using Milliseconds = std::chrono::milliseconds;

struct Silent {
    uint8_t kind = 0;
    platform::Clock::SteadyTime due;
    uint32_t pauseMs = SilentDevices::kFirstProbeAfterMs;
};

class State {
public:
    ~State() { stopProbe(); }

    std::mutex mutex;
    std::condition_variable changed;
    // Each entry holds one retain on its registry service, and whoever takes the entry out,
    // taskEnded or reset, releases it once.
    std::map<RegistryEntryId, Silent> silent;
    std::map<RegistryEntryId, std::vector<uint8_t>> records;
    bool stop = false;
    uint64_t generation = 0; // bumped by every change the probe must look at
    std::thread probe;

    // Must be called without the mutex held: the probe needs it to see the flag and leave its
    // loop, so joining under it would deadlock. A request already under way is finished first.
    // Clearing the flag afterwards lets a later time-out start a new thread.
    void stopProbe()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
            ++generation;
        }
        changed.notify_all();
        if (probe.joinable())
            probe.join();
        std::lock_guard<std::mutex> lock(mutex);
        stop = false;
    }
};

State& state()
{
    static State instance;
    return instance;
}

thread_local bool tProbing = false;

// One adapter-information request, as a rescan sends it first, through a handle that borrows the
// service; its outcome reaches the table through the task it sends.
void probeOnce(RegistryEntryId service, uint8_t kind)
{
    QlLock* lock = QL_LOCK_Class();
    if (!lock)
        return;
    lock->initLock(lock, "adalock");
    // When the adapter lock is not obtained no request goes out, and the device waits for its next
    // turn, since probeLoop has already moved its due time.
    if (lock->lock(lock)) {
        if (FileHandle* handle = ProbeHandleClass(service, kind)) {
            const uint8_t block[16] = {0xF0, 0x01};
            uint8_t record[304] = {};
            handle->process(handle, block, record, sizeof(record), 1);
            handle->destructor(&handle);
        }
        lock->unlock(lock);
    }
    lock->destructor(&lock);
}

void probeLoop()
{
    tProbing = true;
    platform::nameThisThread("ql-probe");
    State& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    while (!s.stop) {
        // Read under the mutex, so a change made during the wait differs from it and wakes the
        // loop, while a spurious wake-up does not.
        const uint64_t seen = s.generation;
        const auto wake = [&s, seen] { return s.stop || s.generation != seen; };
        if (s.silent.empty()) {
            s.changed.wait(lock, wake);
            continue;
        }
        const auto next = std::min_element(s.silent.begin(), s.silent.end(),
                                           [](const auto& a, const auto& b) { return a.second.due < b.second.due; });
        const platform::HeldClock clock = platform::Clock::current();
        const platform::Clock::SteadyTime now = clock.steadyNow();
        if (now < next->second.due) {
            // Rounded up, so a remainder shorter than one clock tick does not become a zero wait
            // that spins. An earlier change to the table ends the wait and the next due device is
            // chosen afresh.
            clock.waitOn(s.changed, lock, std::chrono::ceil<platform::Clock::Duration>(next->second.due - now), wake);
            continue;
        }
        const RegistryEntryId service = next->first;
        const uint8_t kind = next->second.kind;
        // Less and less often while it stays silent.
        next->second.pauseMs = std::min(next->second.pauseMs * 2, SilentDevices::kLongestProbePauseMs);
        // With the first probe 5 s after the time-out, the following pauses are 10, 20, 40 and
        // then 60 s, as 80 is capped. They count from before the request is sent.
        next->second.due = now + Milliseconds(next->second.pauseMs);
        // The request ends in taskEnded, which takes this mutex and may erase the entry, so
        // service and kind were copied and the iterator is not used again.
        lock.unlock();
        probeOnce(service, kind);
        lock.lock();
    }
}

} // namespace

bool SilentDevices::holdsBack(RegistryEntryId service)
{
    return !tProbing && isSilent(service);
}

bool SilentDevices::isSilent(RegistryEntryId service)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.silent.count(service) > 0;
}

uint32_t SilentDevices::taskTimeoutMs()
{
    return tProbing ? kProbeTimeoutMs : kTaskTimeoutMs;
}

void SilentDevices::taskEnded(const FileHandle& handle, Outcome outcome)
{
    State& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    const auto found = s.silent.find(handle.service);
    if (outcome != Outcome::TimedOut) {
        if (found == s.silent.end())
            return;
        s.silent.erase(found);
        ++s.generation;
        lock.unlock();
        s.changed.notify_all();
        platform::Registry::release(handle.service);
        QL_LOG(LogLevel_INFO, "device %llu %s", static_cast<unsigned long long>(handle.service),
               outcome == Outcome::Answered ? "answers again" : "is gone");
        return;
    }
    if (found != s.silent.end())
        return; // the probe's own time-out: it keeps its pace
    // Held while it stays in the table: the entry outlives the handle that a rescan replaces.
    platform::Registry::retain(handle.service);
    Silent entry;
    entry.kind = handle.kind;
    entry.due = platform::Clock::current().steadyNow() + Milliseconds(kFirstProbeAfterMs);
    s.silent.emplace(handle.service, entry);
    ++s.generation;
    // The thread stays alive while the table is empty, so it is created only on the first time-out
    // or after reset. It blocks on the mutex until the unlock below.
    if (!s.probe.joinable())
        s.probe = std::thread(probeLoop);
    lock.unlock();
    s.changed.notify_all();
    QL_LOG(LogLevel_ERROR, "device %llu does not answer: nothing more is sent to it until it does",
           static_cast<unsigned long long>(handle.service));
}

void SilentDevices::keepListedRecords(std::map<RegistryEntryId, std::vector<uint8_t>> records)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.records = std::move(records);
}

bool SilentDevices::listedRecord(RegistryEntryId service, std::vector<uint8_t>* record)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const auto found = s.records.find(service);
    if (found == s.records.end())
        return false;
    if (record)
        *record = found->second;
    return true;
}

void SilentDevices::reset()
{
    State& s = state();
    s.stopProbe();
    std::map<RegistryEntryId, Silent> silent;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Emptied under the mutex but released after it, as taskEnded does, so no registry call is
        // made while other threads wait for the table.
        silent.swap(s.silent);
        s.records.clear();
    }
    for (const auto& entry : silent)
        platform::Registry::release(entry.first);
}

#include "AdapterTableGuard.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {
std::mutex gMutex;
std::condition_variable gChanged;
int gReaders = 0;          // threads counted as readers
int gWaitingWriters = 0;   // new readers yield to them, so a rescan is not starved
std::thread::id gWriter;
int gWriterDepth = 0;

thread_local int tReadDepth = 0;
thread_local bool tCountedReader = false;
thread_local int tSuspendedReads = 0;  // reader holds set aside while this thread writes
}  // namespace

void AdapterTableGuard::lockShared()
{
    std::unique_lock<std::mutex> lock(gMutex);
    if (tReadDepth > 0 || gWriter == std::this_thread::get_id()) {
        ++tReadDepth;
        return;
    }
    gChanged.wait(lock, [] { return gWriterDepth == 0 && gWaitingWriters == 0; });
    ++gReaders;
    tCountedReader = true;
    tReadDepth = 1;
}

void AdapterTableGuard::unlockShared()
{
    std::unique_lock<std::mutex> lock(gMutex);
    if (tReadDepth == 0)
        return;
    if (--tReadDepth == 0 && tCountedReader) {
        tCountedReader = false;
        --gReaders;
        gChanged.notify_all();
    }
}

void AdapterTableGuard::lockExclusive()
{
    std::unique_lock<std::mutex> lock(gMutex);
    const std::thread::id self = std::this_thread::get_id();
    if (gWriter == self) {
        ++gWriterDepth;
        return;
    }
    if (tCountedReader) {
        // A call that rescans from inside another call: waiting for our own reader hold would
        // deadlock, so it is set aside for the rescan and taken back afterwards.
        tCountedReader = false;
        --gReaders;
        tSuspendedReads = tReadDepth;
        tReadDepth = 0;
    }
    ++gWaitingWriters;
    gChanged.wait(lock, [] { return gReaders == 0 && gWriterDepth == 0; });
    --gWaitingWriters;
    gWriter = self;
    gWriterDepth = 1;
}

void AdapterTableGuard::unlockExclusive()
{
    std::unique_lock<std::mutex> lock(gMutex);
    if (gWriter != std::this_thread::get_id() || gWriterDepth == 0)
        return;
    if (--gWriterDepth > 0)
        return;
    gWriter = std::thread::id();
    if (tSuspendedReads > 0) {
        ++gReaders;
        tCountedReader = true;
        tReadDepth = tSuspendedReads;
        tSuspendedReads = 0;
    }
    gChanged.notify_all();
}

int AdapterTableGuard::waitingWriters()
{
    std::lock_guard<std::mutex> lock(gMutex);
    return gWaitingWriters;
}

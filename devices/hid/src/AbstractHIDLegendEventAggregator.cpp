/*
 * Collects state changes of HID adapters on a worker thread and prints them as events on request.
 * doEventSignal and pushRAIDSetupState queue an adapter and wake the worker, which first runs
 * waiting RAID set-up steps and then captures changes into histories. getEvent prints from those
 * histories for a serial number. signalMutex guards the signal queue and the worker's wait,
 * historyMutex the histories.
 */
#include "devices/hid/AbstractHIDLegendEventAggregator.h"

#include "AbstractHIDLegendEventAggregatorData.h"
#include "HIDLegendConstantsView.h"
#include "devices/core/AnswerBuffer.h"
#include "devices/hid/HIDLegendReadings.h"

#include "platform/Clock.h"
#include "platform/ThreadName.h"

#include <chrono>

namespace Kelvor {

// The handle.

AbstractHIDLegendEventAggregator::AbstractHIDLegendEventAggregator(
    std::unique_ptr<AbstractHIDLegendConstants>&& constants)
    : d(std::make_unique<Data>(std::move(constants)))
{
}

// Destroying the data stops and joins the worker, so this can block until its current step or
// capture ends.
AbstractHIDLegendEventAggregator::~AbstractHIDLegendEventAggregator() = default;
// Only the pointer to the data moves. The worker holds the address of the data, not of this
// handle, so it keeps running undisturbed.
AbstractHIDLegendEventAggregator::AbstractHIDLegendEventAggregator(AbstractHIDLegendEventAggregator&&) noexcept =
    default;
AbstractHIDLegendEventAggregator&
AbstractHIDLegendEventAggregator::operator=(AbstractHIDLegendEventAggregator&&) noexcept = default;

void AbstractHIDLegendEventAggregator::doEventSignal(const Adapter& adapter)
{
    {
        const std::lock_guard<std::mutex> lock(d->signalMutex);
        d->signals.push_back(adapter);
    }
    // Notified after the lock is released, so the woken worker does not run straight into a held
    // mutex.
    d->signalled.notify_all();
}

// Returns false, without waking the worker, when the queue does not take the adapter.
bool AbstractHIDLegendEventAggregator::pushRAIDSetupState(const Adapter& adapter)
{
    if (!d->raidSetupQueue.enqueue(adapter))
        return false;
    {
        // Taken so the worker is either before its look at the queue or in its wait.
        const std::lock_guard<std::mutex> lock(d->signalMutex);
    }
    d->signalled.notify_all();
    return true;
}

bool AbstractHIDLegendEventAggregator::resetCacheAndCheckForChanges(const Adapter& adapter) const
{
    return d->resetCacheAndCheckForChanges(adapter);
}

bool AbstractHIDLegendEventAggregator::getEvent(const Adapter& adapter, uint8_t adapterId, char** answer) const
{
    if (!answer)
        return false;
    // Without an adapter there is no serial number to look up, so the caller gets an empty Events
    // element along with false.
    if (!adapter) {
        AnswerBuffer::emptyElement("Events", answer);
        return false;
    }
    // Captures happen on the worker alone.
    return d->getEvent(adapter->getHIDSerialNumber(), adapterId, answer);
}

bool AbstractHIDLegendEventAggregator::getEvent(const std::wstring& serial, uint8_t adapterId, char** answer) const
{
    return d->getEvent(serial, adapterId, answer);
}

// The data.

AbstractHIDLegendEventAggregator::Data::Data(std::unique_ptr<AbstractHIDLegendConstants>&& constants)
    : constants(std::move(constants))
{
    // Started in the constructor body, when all members the worker uses already exist.
    worker = std::thread([this] {
        platform::nameThisThread("hid-aggregator");
        processEventFn();
    });
}

AbstractHIDLegendEventAggregator::Data::~Data()
{
    // Set before the mutex is taken: the worker either sees it when it tests its wait condition or
    // is already waiting when the notification comes.
    stop = true;
    // Declared outside the locked block so that adapter references are released after signalMutex
    // is free, here only once the worker has been joined.
    std::deque<Adapter> dropped;
    {
        const std::lock_guard<std::mutex> lock(signalMutex);
        dropped.swap(signals);
    }
    signalled.notify_all();
    if (worker.joinable())
        worker.join();
}

void AbstractHIDLegendEventAggregator::Data::processEventFn()
{
    while (!stop) {
        // Runs on every pass before the wait, as the wait also ends for queued set-up steps.
        runRAIDSetupSteps();
        std::deque<Adapter> batch;
        {
            std::unique_lock<std::mutex> lock(signalMutex);
            // Signals and RAID set-up steps both wake the worker; at idle it sleeps.
            platform::Clock::current().waitOn(signalled, lock, std::chrono::hours(1), [this] {
                return !signals.empty() || stop || raidSetupQueue.size_approx() != 0;
            });
            // Takes all waiting signals at once and leaves the queue empty for new ones.
            batch.swap(signals);
        }
        // Captured outside the signal mutex: the last reference to an adapter that has gone may
        // drop here, and its release waits for its event job, which signals under that mutex.
        for (const Adapter& adapter : batch) {
            if (stop)
                break;
            resetCacheAndCheckForChanges(adapter);
        }
    }
}

void AbstractHIDLegendEventAggregator::Data::runRAIDSetupSteps()
{
    while (raidSetupQueue.size_approx() != 0) {
        Adapter adapter;
        if (!raidSetupQueue.try_dequeue(adapter) || !adapter)
            continue;
        // Each queue entry runs at most one step, chosen by the status at this moment. Any other
        // status drops the entry without action.
        switch (adapter->getRAIDSetupStatus()) {
        case RaidSetupStatus::Requested:
            adapter->prepareRAIDSetup();
            break;
        case RaidSetupStatus::InProgress:
            adapter->executeRAIDSetup();
            break;
        case RaidSetupStatus::Aborted:
            adapter->finishRAIDSetup();
            break;
        default:
            break;
        }
    }
}

bool AbstractHIDLegendEventAggregator::Data::resetCacheAndCheckForChanges(const Adapter& adapter)
{
    if (!adapter || adapter->isHostSleepModeEnabled())
        return false;
    // An adapter without a valid minimum configuration has its cached data reset and adds nothing
    // to the histories.
    if (!adapter->isMinConfigurationValid()) {
        adapter->resetCacheData(nullptr);
        return false;
    }
    // Held for the whole capture, so getEvent cannot print a half-updated history.
    const std::lock_guard<std::mutex> lock(historyMutex);
    return EventCapture::captureChanges<HIDLegendReadings>(stateHistory, reopenPending, adapter);
}

bool AbstractHIDLegendEventAggregator::Data::getEvent(const std::wstring& serial, uint8_t adapterId, char** answer)
{
    const std::lock_guard<std::mutex> lock(historyMutex);
    return EventCapture::printEvents(stateHistory, serial, adapterId, HIDLegendConstantsView(*constants), builders,
                                     answer);
}

} // namespace Kelvor

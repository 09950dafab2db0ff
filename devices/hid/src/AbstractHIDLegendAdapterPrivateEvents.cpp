// Event retrieval once a second, the message-queue link with the desktop tool suite, and sleep
// and wake around both.
#include "HIDLegendExchangeLock.h"
#include "HIDLegendLog.h"
#include "devices/core/Logging.h"
#include "devices/core/SleepWakeNotificationHandler.h"
#include "devices/hid/AbstractHIDLegendAdapterPrivate.h"
#include "platform/Clock.h"

#include <algorithm>

namespace Kelvor {

namespace {

using Bytes = AbstractHIDLegendAdapterPrivate::Bytes;
using Function = AbstractHIDLegendAdapterPrivate::Function;

// In microseconds, as the last argument of schedule() in initEventThread: 1,000,000 us is one run
// a second. The first run has its own one-second delay there.
constexpr int64_t kEventJobPeriodUs = 1000000;
constexpr uint32_t kEventPauseMs = 10;
constexpr uint32_t kSubscriptionPauseMs = 10;
// subscribeToEvents walks the classes 0 to 8, so this is one more than the highest class number.
constexpr uint8_t kEventClassCount = 9;
// Kept short because wakeHandler clears hostAsleep without notifying ipcCondition; readIPCEvent
// notices the wake only when this wait runs out.
constexpr auto kIpcIdleWait = std::chrono::milliseconds(1);
// The longest a message can wait if no notification arrives: readIPCEvent reads the queue after
// this time in any case.
constexpr auto kIpcMessageWait = std::chrono::milliseconds(500);

uint8_t byteOf(EventBehavior behavior)
{
    return static_cast<uint8_t>(behavior);
}

} // namespace

// Sends the mode first and records it in eventBehavior only after the command succeeded, so the
// polling loops never follow a mode that setCommand reported as failed. Entering
// EventRetrievedWithPacketRequest also takes the session, which stays locked after the return
// until endRaidSetupEventBehavior or releaseSession gives it back.
bool AbstractHIDLegendAdapterPrivate::setEventPacketRetrieveBehavior(EventBehavior behavior)
{
    if (!setCommand(Function::DeviceEvents, {2, byteOf(behavior)})) {
        Logging::error() << "Failed to set Event Retrieval Behavior to " << hexCode(byteOf(behavior));
        return false;
    }
    Logging::info() << "Current Event Retrieval Behavior: " << hexCode(byteOf(behavior));
    eventBehavior = behavior;
    if (behavior == EventBehavior::EventRetrievedWithPacketRequest) {
        // Held on purpose beyond this call: the RAID setup keeps the enclosure until it ends.
        // Taken between two commands of the other threads, which lock and unlock it too.
        const HIDLegendExchangeLock command(*this, HIDLegendExchangeLock::Scope::CommandOnly, 0);
        unlockSession();
        if (!lockSession(static_cast<uint32_t>(maxSessionLockTimeout()))) {
            Logging::error() << "Failed to lock IPC mutex before RAID setup";
            return false;
        }
        Logging::info() << "RAID setup is in progress";
    }
    return true;
}

void AbstractHIDLegendAdapterPrivate::releaseSession() const
{
    const HIDLegendExchangeLock command(*this, HIDLegendExchangeLock::Scope::CommandOnly, 0);
    unlockSession();
}

// Uses the variant without session locking because the session is still held from the start of the
// RAID setup. The mode goes back before the unlock, so no other holder of the session gets in
// between, and the unlock happens even if the packet could not be sent.
void AbstractHIDLegendAdapterPrivate::endRaidSetupEventBehavior()
{
    const HIDLegendExchangeLock command(*this, HIDLegendExchangeLock::Scope::CommandOnly, 0);
    setEventPacketRetrieveBehaviorNoIPCLock(EventBehavior::NoEventPacketOnPacketRequest);
    unlockSession();
}

bool AbstractHIDLegendAdapterPrivate::setEventPacketRetrieveBehaviorNoIPCLock(EventBehavior behavior)
{
    if (!validateEntryPoint()) {
        Logging::error() << "Failed to set Event Retrieval Behavior to " << hexCode(byteOf(behavior));
        return false;
    }
    // The last two bytes are the same arguments that setEventPacketRetrieveBehavior gives to
    // setCommand. The packet is built by hand because this path goes straight to sendPacket.
    const Bytes packet{static_cast<uint8_t>(PacketType::Request), static_cast<uint8_t>(Function::DeviceEvents),
                       static_cast<uint8_t>(Operation::OpSet), 2, byteOf(behavior)};
    Logging::info() << "SET Feature request: " << hexBytes(packet);
    if (!sendPacket(packet)) {
        Logging::error() << "Error send command for function " << static_cast<unsigned>(Function::DeviceEvents);
        Logging::error() << "Failed to set Event Retrieval Behavior to " << hexCode(byteOf(behavior));
        return false;
    }
    // Reached only after a successful send; after a failure the old mode stays, and with it the
    // loop that polls for events.
    eventBehavior = behavior;
    Logging::info() << "Current Event Retrieval Behavior: " << hexCode(byteOf(behavior));
    return true;
}

// Sends one request per class and ignores the results, so a class that is refused does not keep
// the later ones from being subscribed. With a 10 ms pause after each of the nine, the call blocks
// for at least 90 ms.
void AbstractHIDLegendAdapterPrivate::subscribeToEvents() const
{
    for (uint8_t eventClass = 0; eventClass < kEventClassCount; ++eventClass) {
        setCommand(Function::DeviceEvents, {1, eventClass, 1});
        platform::Clock::sleepMs(kSubscriptionPauseMs);
    }
}

// Passes one event to both consumers, the message queue and the input reports. It does not signal:
// the loops that call it do so once, after the last event of a batch.
void AbstractHIDLegendAdapterPrivate::takeEvent(const Bytes& event) const
{
    sendIPCEvent(event);
    pushInputReport({platform::Clock::current().steadyNow(), event});
    platform::Clock::sleepMs(kEventPauseMs);
}

// Asks for events until an empty answer shows that none are left, then signals once if there were
// any. The mode and both flags are tested before each request, so a sleep or the start of a RAID
// setup ends the loop after the event in hand.
void AbstractHIDLegendAdapterPrivate::getEventCommand() const
{
    size_t handled = 0;
    while (eventBehavior == EventBehavior::NoEventPacketOnPacketRequest && !initializing && !hostAsleep) {
        Bytes answer = getCommand(Function::DeviceEvents, {3}, false);
        Logging::info() << "NoEventPacketOnPacketRequest Event response: " << hexBytes(answer);
        if (answer.empty()) {
            if (handled)
                signalEvents();
            return;
        }
        // A whole event packet in place of the answer's data.
        if (answer.size() > 3 && answer[0] == static_cast<uint8_t>(PacketType::EventPacket)) {
            // Drops the leading type byte, so the event has the same form as those from readEvent.
            // More than three bytes were required, so at least three remain, the number that
            // sendIPCEvent copies.
            answer.erase(answer.begin());
            Logging::warn() << "Received Event Response for EventRetrievedWithPacketRequest mode, modified to "
                               "appropriate format: "
                            << hexBytes(answer);
        }
        takeEvent(answer);
        ++handled;
    }
}

// Counterpart of getEventCommand for the time of a RAID setup: it takes packets as they arrive and
// sends no request of its own.
void AbstractHIDLegendAdapterPrivate::readEvent() const
{
    size_t handled = 0;
    while (eventBehavior == EventBehavior::EventRetrievedWithPacketRequest && !initializing && !hostAsleep) {
        const Bytes packet = recvPacket();
        if (!packet.empty())
            Logging::info() << "EventRetrievedWithPacketRequest Event response: " << hexBytes(packet);
        // A packet that is too short or of another type ends the batch just as an empty one does,
        // and is not passed on.
        if (packet.size() < 3 || packet[0] != static_cast<uint8_t>(PacketType::EventPacket)) {
            if (handled)
                signalEvents();
            return;
        }
        takeEvent(Bytes(packet.begin() + 1, packet.end()));
        ++handled;
    }
}

void AbstractHIDLegendAdapterPrivate::initEventThread()
{
    const std::lock_guard<std::mutex> lock(eventJobMutex);
    // A wake without a sleep before it would otherwise leave a second job running.
    const TimerQueue::JobId previous = eventJobId.exchange(kNoEventJob);
    if (previous != kNoEventJob)
        timerQueue->cancel(previous);
    const auto first = platform::Clock::current().steadyNow() + std::chrono::seconds(1);
    eventJobId = timerQueue->schedule(
        first,
        [this](TimerQueue::JobId) {
            // Held for the whole run, so whoever locks eventRunMutex waits for a run in progress.
            // The flag is read under it, and a run that finds it set touches nothing else.
            const std::lock_guard<std::mutex> running(eventRunMutex);
            if (eventJobReleased)
                return;
            // The two calls test for different modes, so normally only one of them does any work
            // in a run.
            getEventCommand();
            readEvent();
        },
        kEventJobPeriodUs);
}

// Returns true only if a job was scheduled and the queue could cancel it; a second call in a row
// finds no id and returns false.
bool AbstractHIDLegendAdapterPrivate::stopEventThread()
{
    const std::lock_guard<std::mutex> lock(eventJobMutex);
    // Cleared at once: the id may be handed to another job once freed.
    const TimerQueue::JobId job = eventJobId.exchange(kNoEventJob);
    return job != kNoEventJob && timerQueue->cancel(job);
}

bool AbstractHIDLegendAdapterPrivate::sendIPCEvent(const Bytes& bytes) const
{
    IPC::PipeMsg message;
    message.mtype = 255;
    // A message carries three bytes: an event of five loses its last two here, and a shorter one
    // is copied only as far as it goes.
    std::copy_n(bytes.begin(), std::min<size_t>(bytes.size(), 3), message.data);
    return pipe->write(message);
}

void AbstractHIDLegendAdapterPrivate::notifyIPCThread()
{
    Logging::info() << "Notify about new IPC message";
    // The mutex is taken so that the notification cannot fall between the reader's test of its
    // condition and the start of its wait, where it would be lost.
    const std::lock_guard<std::mutex> lock(ipcMutex);
    ipcCondition.notify_all();
}

void AbstractHIDLegendAdapterPrivate::readIPCEvent()
{
    const auto idle = [this] { return initializing || hostAsleep; };
    while (!ipcStopRequested) {
        const platform::HeldClock clock = platform::Clock::current();
        std::unique_lock<std::mutex> lock(ipcMutex);
        if (idle()) {
            clock.waitOn(ipcCondition, lock, kIpcIdleWait, [&] { return ipcStopRequested || !idle(); });
            continue;
        }
        // Fixed once per turn, so repeated wake-ups do not push the end of the wait further out.
        const auto deadline = clock.steadyNow() + kIpcMessageWait;
        const auto ready = [&] { return ipcStopRequested || pipe->readMsgQueueSize() > 0; };
        while (!ready()) {
            const auto now = clock.steadyNow();
            if (now >= deadline)
                break;
            // Rounded up: a remainder below one tick would otherwise become zero, and the loop
            // would spin without waiting until the deadline.
            clock.waitOn(ipcCondition, lock, std::chrono::ceil<platform::Clock::Duration>(deadline - now), ready);
        }
        if (ipcStopRequested)
            return;
        // ipcMutex stays locked while the messages are handled, so nothing reached from
        // handleIPCPayload, the event callback included, may call notifyIPCThread, which locks it
        // again. A stop request drops the rest of the batch.
        for (const IPC::PipeMsg& message : pipe->readAll()) {
            if (ipcStopRequested)
                break;
            handleIPCPayload(message);
        }
    }
}

void AbstractHIDLegendAdapterPrivate::handleIPCPayload(const IPC::PipeMsg& message)
{
    const uint8_t* p = message.data;
    const Bytes payload(p, p + 3);
    if (p[0] == kIPCInfoMessage) {
        Logging::info() << "IPC info. message: " << hexBytes(payload);
        if (p[1] != kIPCRaidModeAnnouncement)
            return;
        const uint8_t mode = p[2];
        // Checked before the cache is touched, so an unusable mode leaves a pending
        // acknowledgement as it was.
        if (!isBaseRAIDMode(mode)) {
            Logging::warn() << "readIPCEvent: Base RAID Mode message is invalid";
            return;
        }
        Logging::info() << "IPC RAID Mode message: " << unsigned(mode);
        {
            // The three fields belong together; the exclusive lock keeps a reader with a shared
            // lock from seeing a new start time beside an old pair of modes.
            const std::unique_lock<std::shared_mutex> cache(cacheMutex);
            raidSetupStartTimestamp = platform::Clock::current().steadyNow();
            acknowledgeRAID = {baseRAIDMode, mode};
            raidButtonAcknowledgeInitiator = InitiatorPellum;
        }
        Logging::info() << "IPC RAID Mode message: set RAID initiator to : " << unsigned(InitiatorPellum);
        return;
    }
    // Three bytes of 0xFF are dropped without a log entry or a signal.
    if (p[0] == 0xFF && p[1] == 0xFF && p[2] == 0xFF)
        return;
    Logging::info() << "IPC event response: " << hexBytes(payload);
    // Unlike takeEvent, this does not write to the pipe, so an event that came from the queue is
    // not put back on it.
    pushInputReport({platform::Clock::current().steadyNow(), payload});
    signalEvents();
}

// Replaces the callback instead of adding to a list; an empty function turns the signal off.
void AbstractHIDLegendAdapterPrivate::addEventCallback(std::function<void()> callback)
{
    replaceCallback(eventCallback, std::move(callback));
}

void AbstractHIDLegendAdapterPrivate::signalEvents() const
{
    invokeCallback(eventCallback);
}

void AbstractHIDLegendAdapterPrivate::replaceCallback(std::function<void()>& slot, std::function<void()> callback)
{
    const std::lock_guard<std::mutex> lock(callbackMutex);
    slot = std::move(callback);
}

void AbstractHIDLegendAdapterPrivate::invokeCallback(const std::function<void()>& slot) const
{
    // Called outside the lock: the callback may install another one.
    std::function<void()> callback;
    {
        const std::lock_guard<std::mutex> lock(callbackMutex);
        // The copy keeps the function alive while it runs, even if it is replaced meanwhile. The
        // old callback can therefore still be running after replaceCallback has returned.
        callback = slot;
    }
    if (callback)
        callback();
}

bool AbstractHIDLegendAdapterPrivate::isRAIDSetupInProgress() const
{
    // There is no separate flag: the event mode itself marks the setup, from the switch into it
    // until a later switch succeeds.
    return eventBehavior == EventBehavior::EventRetrievedWithPacketRequest;
}

void AbstractHIDLegendAdapterPrivate::sleepHandler()
{
    // Set before the job is cancelled, because a run already under way is ended by this flag and
    // not by the cancellation.
    hostAsleep = true;
    Logging::info() << "Stop Event Handling";
    stopEventThread();
}

void AbstractHIDLegendAdapterPrivate::wakeHandler()
{
    // Cleared before the job is scheduled, or its first run, a second later, could find the host
    // still marked asleep and fetch nothing.
    hostAsleep = false;
    Logging::info() << "Start Event Handling";
    initEventThread();
}

} // namespace Kelvor

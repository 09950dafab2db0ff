/*
 * Keeps the cached state of a two-bay enclosure in step with its input reports, runs two
 * background initialisation tasks and shuts both down in order. A report passes from
 * tryProcessInputReport to processInputReport, which first stores the value in the cache and then,
 * if asked, reads RAID or disk data back. safeFullInit and safePrepareForFirstUsage share
 * startTask, which keeps one future and one thread for each task in Data. safeRelease sets the
 * released flag that pauses and startTask look at, closes the gate and joins the threads.
 */
#include "devices/twobay/Abstract2BayAdapterPrivate.h"

#include "Abstract2BayAdapterPrivateData.h"
#include "TwoBayInitTasks.h"
#include "devices/core/Logging.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace Kelvor {

namespace {

constexpr auto kAccessMode = static_cast<IEntryPoint::AccessMode>(3);
constexpr unsigned kInputReportBufferSize = 256;
// Pauses are slept in slices so that a release ends them soon.
constexpr uint32_t kPauseSliceMs = 50;
// Further reads of the RAID byte when a report's read-back got no answer.
constexpr int kRAIDReadBackRetries = 2;

bool isStoredArrayState(uint8_t value)
{
    // Anything else is stored by processInputReport as kTwoBayNoValue, so the cache never holds a
    // raw array state from a report that this test does not list.
    return value <= 3 || value == TwoBayStates::ArrayConflicted;
}

bool isStoredDiskState(uint8_t value)
{
    return value <= 2 || value == TwoBayStates::DiskEncrypted;
}

bool isLayout(ExtendedRAIDMode mode)
{
    return mode == ExtendedRAID_0 || mode == ExtendedRAID_1 || mode == ExtendedRAID_JBOD;
}

} // namespace

// The session keeps callbacks that point at this Data and at its owner, so neither may move or go
// while the session is in use. Locking needs an open gate and fails once it is closed; unlocking
// does not ask the gate.
Abstract2BayAdapterPrivate::Data::Data(const Abstract2BayAdapterPrivate& owner)
    : session(
          [this, &owner](uint32_t timeoutMs) {
              DeviceUse use(gate);
              return use && owner.lockSession(timeoutMs);
          },
          [&owner] { owner.unlockSession(); })
{
}

Abstract2BayAdapterPrivate::Abstract2BayAdapterPrivate(const std::wstring& path, bool readInputReports)
    : HIDEntryPoint(path, kAccessMode, IEntryPoint::Shared, kInputReportBufferSize), d(std::make_unique<Data>(*this))
{
    // One clock reading serves all four timestamps, so ages measured from them start at zero. The
    // device is opened last, when Data and the timestamps are already in place.
    const auto now = platform::Clock::current().steadyNow();
    cache_.raidChangeRequestedAt = now;
    cache_.acknowledgeRequestedAt = now;
    cache_.hddCacheUpdatedAt = now;
    cache_.optionalDataUpdatedAt = now;
    open(readInputReports);
}

Abstract2BayAdapterPrivate::~Abstract2BayAdapterPrivate()
{
    // Destroying a std::thread that is still joinable ends the process, so the joins in
    // safeRelease must have happened before Data goes.
    safeRelease();
}

bool Abstract2BayAdapterPrivate::validateEntryPoint() const
{
    // The use lasts until the return, so a release cannot close the handles in the middle of the
    // check; after a release the answer is false.
    DeviceUse use(d->gate);
    return use && HIDEntryPoint::validateEntryPoint();
}

void Abstract2BayAdapterPrivate::safeRelease()
{
    // The first caller alone closes the gate and the handles; later callers go straight on to the
    // joins. The flag is set before the gate closes so that a pause inside a device use gives up
    // early instead of holding up the close.
    if (!d->released.exchange(true)) {
        // New device uses fail from here; the ones under way finish before the handles go.
        d->gate.close();
        close();
    }
    // The lock is kept during the joins, so a task body must not call safeFullInit or
    // safePrepareForFirstUsage: it would wait for this lock while being waited for.
    std::lock_guard<std::mutex> lock(d->tasks);
    if (d->firstUsageThread.joinable())
        d->firstUsageThread.join();
    if (d->fullInitThread.joinable())
        d->fullInitThread.join();
}

// Returns false if the device was released before or during the pause. For 120 ms it sleeps 50, 50
// and 20, looking at the flag before each slice and once more at the end; for 0 ms it just reports
// the flag.
bool Abstract2BayAdapterPrivate::pauseUnlessReleased(uint32_t ms) const
{
    const platform::HeldClock clock = platform::Clock::current();
    uint32_t left = ms;
    while (left > 0) {
        if (d->released)
            return false;
        const uint32_t slice = std::min(left, kPauseSliceMs);
        clock.sleepFor(std::chrono::milliseconds(slice));
        left -= slice;
    }
    return !d->released;
}

TwoBayCache Abstract2BayAdapterPrivate::cacheCopy() const
{
    return readCache([](const TwoBayCache& cache) { return cache; });
}

const std::shared_future<bool>& Abstract2BayAdapterPrivate::safeFullInit()
{
    return startTask(true);
}

const std::shared_future<bool>& Abstract2BayAdapterPrivate::safePrepareForFirstUsage()
{
    return startTask(false);
}

// The first call for a task starts it; later calls get the same future, so a task that failed is
// not run again. The returned reference points into Data and must not be used after this object is
// gone; copy the future to keep it longer.
const std::shared_future<bool>& Abstract2BayAdapterPrivate::startTask(bool fullInit)
{
    std::lock_guard<std::mutex> lock(d->tasks);
    std::shared_future<bool>& result = fullInit ? d->fullInitResult : d->firstUsageResult;
    std::thread& thread = fullInit ? d->fullInitThread : d->firstUsageThread;
    if (result.valid())
        return result;
    std::promise<bool> promise;
    result = promise.get_future().share();
    if (thread.joinable())
        thread.join();
    // safeRelease sets the flag before it takes the tasks lock. So either the flag is seen here,
    // or the new thread is already stored when safeRelease comes to join it.
    if (d->released) {
        // A released device gets no new thread: nobody would join it.
        promise.set_value(false);
        return result;
    }
    auto body = fullInit ? &TwoBayInitTasks::fullInitTask : &TwoBayInitTasks::firstUsageTask;
    // The promise moves into the thread, and the task must fulfil it or waiters get a
    // broken_promise error. The task works on this object by reference, which holds only because
    // the thread is joined before destruction.
    thread = std::thread(body, std::ref(*this), std::move(promise));
    return result;
}

// True means that a report was taken, even if processInputReport then ignored its content.
bool Abstract2BayAdapterPrivate::tryProcessInputReport(bool applyFollowUps)
{
    InputReport report;
    if (!getInputReport(report))
        return false;
    processInputReport(report, applyFollowUps);
    return true;
}

// The bytes are id, kind, index and value. With at least one temperature sensor, 02 03 00 02
// stores state 2 for sensor 0, while 02 03 00 07 stores kTwoBayNoValue because 7 is above 2.
void Abstract2BayAdapterPrivate::processInputReport(const InputReport& report, bool applyFollowUps)
{
    const ReportBytes& bytes = report.second;
    if (bytes.size() < 4)
        return;
    const uint8_t id = bytes[0], kind = bytes[1], index = bytes[2], value = bytes[3];
    if (id != 0x02)
        return;
    // The cache callback just notes which reads are due. They run after writeCache has returned,
    // since they talk to the device and the RAID read writes the cache again.
    bool readRaid = false;
    bool readDisks = false;

    writeCache([&](TwoBayCache& cache) {
        // The capability counts bound the index: with maxHDD 2, disks 0 and 1 are accepted and 2
        // is dropped. While a count is 0, reports of that kind change nothing.
        const TwoBayCapabilities& caps = cache.capabilities;
        if (kind == 0x01 && index == 0) {
            Logging::debug() << "Detect packageVD changes: " << int(value);
            cache.packageVDState = isStoredArrayState(value) ? value : kTwoBayNoValue;
        } else if (kind == 0x02 && caps.maxHDD != 0 && index < caps.maxHDD) {
            Logging::debug() << "Detect HDD #" << int(index) << " state change: " << int(value);
            const uint8_t state = isStoredDiskState(value) ? value : kTwoBayNoValue;
            const auto previous = cache.hddStates.find(index);
            const uint8_t old = previous == cache.hddStates.end() ? 0 : previous->second;
            cache.hddStates[index] = state;
            // Only a change to online asks for the disk data; a repeated online report does not
            // read it again.
            if (state == TwoBayStates::DiskOnline && old != TwoBayStates::DiskOnline)
                readDisks = true;
            // The stored details go with the disk, so they are not shown for another one put in
            // the same bay later.
            if (state == TwoBayStates::DiskOffline || state == TwoBayStates::DiskAbsent || state == kTwoBayNoValue)
                cache.hddInfo.erase(index);
            // Entering or leaving the encrypted state triggers a RAID read; staying in it does
            // not.
            if (old != state && (old == TwoBayStates::DiskEncrypted || state == TwoBayStates::DiskEncrypted))
                readRaid = true;
        } else if (kind == 0x03 && caps.maxTemperatureSensor != 0 && index < caps.maxTemperatureSensor) {
            Logging::debug() << "Detect temperature sensor #" << int(index) << " state change: " << int(value);
            cache.temperatureStates[index] = static_cast<TempState>(value <= 2 ? value : kTwoBayNoValue);
        } else if (kind == 0x04 && caps.maxFan != 0 && index < caps.maxFan) {
            Logging::debug() << "Detect fan #" << int(index) << " state change: " << int(value);
            cache.fanStates[index] = static_cast<FanState>(value <= 2 ? value : kTwoBayNoValue);
        } else if (kind == 0x05 && index == 0) {
            Logging::debug() << "Detect acknowledge mode changes: " << int(value);
            readRaid = true;
            cache.acknowledgeState = value <= 4 ? value : kTwoBayNoValue;
            // The time comes from the report itself, so a delay before processing does not make
            // the request look newer.
            if (value == TwoBayStates::AcknowledgeRequested)
                cache.acknowledgeRequestedAt = report.first;
        } else if (kind == 0x06 && index == 0) {
            Logging::debug() << "Detect power mode changes: " << int(value);
            const uint8_t power = value <= 1 ? value : kTwoBayNoValue;
            cache.powerModeState = power;
            // No comparison with the previous power state is made: each report of normal power
            // asks for both reads.
            if (power == TwoBayStates::PowerNormal)
                readRaid = readDisks = true;
        }
    });

    if (!applyFollowUps)
        return;
    if (readRaid && testRAIDRequest()) {
        // The read-back after a RAID change is the only read of the layout it made: a byte that
        // did not come in time is asked for again rather than leaving the old layout in place.
        ExtendedRAIDMode mode = claimRAID();
        for (int retry = 0; mode == ExtendedRAID_NoValue && retry < kRAIDReadBackRetries; ++retry)
            mode = claimRAID();
        // An answer that is none of the three layouts leaves the cached mode as it was.
        if (isLayout(mode))
            writeCache([mode](TwoBayCache& cache) { cache.raidMode = static_cast<BaseRAIDMode>(mode); });
    }
    // The full disk read takes precedence. Otherwise any report with the expected id, whatever its
    // kind, also serves as the occasion to refresh rebuild data while the array is rebuilding.
    if (readDisks)
        actualizeHDDCacheData();
    else if (readCache([](const TwoBayCache& cache) { return cache.packageVDState; }) == TwoBayStates::ArrayRebuilding)
        actualizeHDDRebuildCacheData();
}

// Nothing is reset at this level, and the caller's flag is left untouched.
bool Abstract2BayAdapterPrivate::resetCacheData(bool*)
{
    return false;
}

void Abstract2BayAdapterPrivate::setLedDirect(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}

void Abstract2BayAdapterPrivate::syncLedDirect(const LEDGroupRGBConfigurationArgs&, const SyncDevicesArgs&) {}

bool Abstract2BayAdapterPrivate::getSupportSprucifyLEDIntegration() const
{
    return false;
}

bool Abstract2BayAdapterPrivate::getSprucifyLEDIntegrationIncluded() const
{
    return false;
}

bool Abstract2BayAdapterPrivate::setSprucifyLEDIntegrationIncluded(bool, uint8_t)
{
    return false;
}

} // namespace Kelvor

/*
 * Sends and fetches HID feature reports and offers a named lock for sessions that span several
 * transfers. start opens the device and learns the largest feature report it takes, and each
 * transfer is checked against that size first. The async variants do their transfer on the calling
 * thread and return a future that is already filled, together with the time the device took. The
 * session lock is separate from the device: transfers do not take it, so callers must lock around
 * them.
 */
#include "devices/core/HIDFeatureReportProvider.h"

#include "HIDProviderData.h"
#include "devices/core/IOKitUtilities.h"
#include "devices/core/Logging.h"

#include <algorithm>

namespace Kelvor {

namespace {

using platform::hid::ReportType;

// A report fits when it is at most the device's ceiling, or one byte more when that byte is a
// report id of 0 put in front of a full-size report.
bool withinCeiling(const std::vector<uint8_t>& report, uint64_t maximum)
{
    // With a maximum of 64, a report of 64 bytes fits, one of 65 fits only if it starts with 0,
    // and one of 66 does not. An empty report passes on the first test, so report[0] is not read
    // from it; the callers refuse it themselves.
    return report.size() <= maximum || (report.size() <= maximum + 1 && report[0] == 0);
}

// Transfers work on their own reference to the device, so the provider can be stopped by another
// thread meanwhile.
HIDFeatureReportProvider::WriteOutcome writeReport(const std::string& path, const IOHIDDevicePtr& device,
                                                   uint64_t maximum, const std::vector<uint8_t>& report)
{
    if (!withinCeiling(report, maximum) || !device || report.empty())
        return {0, false};
    const uint8_t reportId = report[0];
    // Report id 0 is not sent as data: 65 bytes starting with 0 go out as the 64 that follow. A
    // lone 0 byte is sent as it is, since dropping it would leave nothing.
    const bool dropId = reportId == 0 && report.size() >= 2;
    const uint8_t* data = report.data() + (dropId ? 1 : 0);
    const size_t length = report.size() - (dropId ? 1 : 0);
    const platform::ReturnCode result = device->setReport(ReportType::Feature, reportId, data, length);
    if (result == platform::ret::kSuccess) {
        Logging::info() << path << " set feature report OK: " << hexBytes(report);
        // The count is that of the caller's report, including an id byte that was not sent.
        return {report.size(), true};
    }
    Logging::error() << path << " set feature report failed: " << hexBytes(report)
                     << "IOHIDDeviceSetReport return error code: " << result;
    return {0, false};
}

// Unlike writeReport, this passes the buffer with its first byte in place, even when the report id
// is 0.
HIDFeatureReportProvider::ReadOutcome readReport(const std::string& path, const IOHIDDevicePtr& device,
                                                 uint64_t maximum, const std::vector<uint8_t>& request)
{
    if (!withinCeiling(request, maximum) || !device || request.empty())
        return {{}, false};
    // The answer overwrites the request in the same buffer and may be longer, so there is room for
    // at least 256 bytes: a request of 2 bytes gets 256, one of 300 gets 300.
    std::vector<uint8_t> buffer(std::max<size_t>(request.size(), 256), 0);
    std::copy(request.begin(), request.end(), buffer.begin());
    size_t length = buffer.size();
    const platform::ReturnCode result = device->getReport(ReportType::Feature, buffer[0], buffer.data(), &length);
    if (result == platform::ret::kSuccess) {
        // Cuts the buffer to the length the device reported; the minimum keeps a larger number
        // from growing it with bytes that were not received.
        buffer.resize(std::min(length, buffer.size()));
        Logging::info() << path << " get feature report OK: " << hexBytes(request)
                        << " and return answer: " << hexBytes(buffer);
        return {std::move(buffer), true};
    }
    Logging::error() << path << " get feature report failed: " << hexBytes(request)
                     << "IOHIDDeviceGetReport return error code: " << result;
    return {{}, false};
}

// The value is set before the future is handed out, so get returns at once. The future keeps the
// shared state alive after the promise is gone.
template <typename T> std::future<HIDFeatureReportProvider::Timed<T>> ready(T value, platform::Clock::Duration took)
{
    std::promise<HIDFeatureReportProvider::Timed<T>> promise;
    promise.set_value({std::move(value), took});
    return promise.get_future();
}

} // namespace

// Runs the transfer on the calling thread and times it there: what other threads wait or sleep
// meanwhile is no part of how long the device took. The caller waited for the transfer's end in
// any case (a pending transfer's future waits for it when released), so a thread per transfer
// bought nothing but its own start and end.
template <typename Work> auto HIDFeatureReportProvider::timed(Work work) const
{
    using Outcome = decltype(work());
    // Held for the whole measurement, so that both readings come from the same clock.
    const platform::HeldClock clock = platform::Clock::current();
    const platform::Clock::SteadyTime start = clock.threadNow();
    Outcome outcome = work();
    const auto took = std::chrono::duration_cast<platform::Clock::Duration>(clock.threadNow() - start);
    return ready<Outcome>(std::move(outcome), took);
}

bool HIDFeatureReportProvider::Data::start()
{
    // Starting twice is harmless: the open device and its ceiling are kept.
    if (holdsDevice())
        return true;
    if (!openDevice())
        return false;
    // The ceiling can be asked for only once the device is open.
    maxFeatureReportSize = IOKitUtilities::get_max_feature_length(deviceNow().get());
    return true;
}

HIDFeatureReportProvider::HIDFeatureReportProvider(const std::wstring& path, IEntryPoint::AccessMode accessMode,
                                                   IEntryPoint::ShareMode shareMode, unsigned)
    : d(std::make_unique<Data>(path, accessMode, shareMode))
{
}

HIDFeatureReportProvider::~HIDFeatureReportProvider() = default;
HIDFeatureReportProvider::HIDFeatureReportProvider(HIDFeatureReportProvider&&) noexcept = default;
HIDFeatureReportProvider& HIDFeatureReportProvider::operator=(HIDFeatureReportProvider&&) noexcept = default;

bool HIDFeatureReportProvider::start() const
{
    return d->start();
}

// Drops only the provider's reference; a transfer under way finishes on its own. The session lock
// is left as it is.
bool HIDFeatureReportProvider::stop() const
{
    d->dropDevice();
    return true;
}

HIDFeatureReportProvider::WriteOutcome
HIDFeatureReportProvider::setFeatureReport(const std::vector<uint8_t>& report) const
{
    return writeReport(d->logPath, d->deviceNow(), d->maxFeatureReportSize, report);
}

std::future<HIDFeatureReportProvider::Timed<HIDFeatureReportProvider::WriteOutcome>>
HIDFeatureReportProvider::setFeatureReportAsync(std::vector<uint8_t> report) const
{
    // An oversized report is answered at once with a duration of zero. Other refusals, such as an
    // empty report or no device, pass through timed.
    if (!withinCeiling(report, d->maxFeatureReportSize))
        return ready<WriteOutcome>({0, false}, {});
    // Capturing by reference is sound because timed runs the work before it returns.
    return timed([&] { return writeReport(d->logPath, d->deviceNow(), d->maxFeatureReportSize, report); });
}

HIDFeatureReportProvider::ReadOutcome
HIDFeatureReportProvider::getFeatureReport(const std::vector<uint8_t>& request) const
{
    return readReport(d->logPath, d->deviceNow(), d->maxFeatureReportSize, request);
}

std::future<HIDFeatureReportProvider::Timed<HIDFeatureReportProvider::ReadOutcome>>
HIDFeatureReportProvider::getFeatureReportAsync(std::vector<uint8_t> request) const
{
    if (!withinCeiling(request, d->maxFeatureReportSize))
        return ready<ReadOutcome>({{}, false}, {});
    return timed([&] { return readReport(d->logPath, d->deviceNow(), d->maxFeatureReportSize, request); });
}

// The lock object is made on first use and then kept, as is its name. Without a name there is
// nothing to lock on, and the call fails.
bool HIDFeatureReportProvider::lockSession(uint32_t timeoutMs) const
{
    FileBasedMutex* lock = nullptr;
    {
        std::lock_guard<std::mutex> guard(d->lockCreation);
        if (!d->sessionLock) {
            if (d->lockName.empty())
                d->lockName = narrowLow8(getMutexName());
            if (d->lockName.empty())
                return false;
            d->sessionLock = std::make_unique<FileBasedMutex>(d->lockName.c_str());
        }
        lock = d->sessionLock.get();
    }
    // Waits outside the guard, so that another thread can reach unlockSession meanwhile. The
    // pointer stays good because the lock object is not replaced once made.
    if (!lock->tryLock(timeoutMs))
        return false;
    Logging::info() << "Locked IPC mutex";
    return true;
}

bool HIDFeatureReportProvider::unlockSession() const
{
    FileBasedMutex* lock = nullptr;
    {
        std::lock_guard<std::mutex> guard(d->lockCreation);
        lock = d->sessionLock.get();
    }
    // If lockSession has not yet made a lock, there is nothing to release, and that counts as
    // success.
    if (!lock)
        return true;
    lock->unlock();
    Logging::info() << "Unlocked IPC mutex";
    return true;
}

// Named after the device's serial number, so that users of the same device arrive at the same
// lock.
std::wstring HIDFeatureReportProvider::getMutexName() const
{
    return IOKitUtilities::get_serial_number(d->deviceNow().get());
}

} // namespace Kelvor

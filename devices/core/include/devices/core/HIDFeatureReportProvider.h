#pragma once
// Feature reports to and from one HID device, and the session lock that serialises the use of
// the device between objects and processes (named by the device's serial number).

#include "devices/core/IEntryPoint.h"
#include "platform/Clock.h"

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Kelvor {

class HIDFeatureReportProvider {
public:
    /** (bytes sent, success) */
    using WriteOutcome = std::pair<size_t, bool>;
    /** (report bytes, success) */
    using ReadOutcome = std::pair<std::vector<uint8_t>, bool>;
    /** An outcome and how long its transfer took on the platform clock, timed on the thread
     *  that made it (see Clock::threadNow). */
    template <class Outcome> struct Timed {
        Outcome outcome;
        platform::Clock::Duration took{};
    };

    /** Nothing is opened; the last argument is not used. */
    HIDFeatureReportProvider(const std::wstring& path, IEntryPoint::AccessMode accessMode,
                             IEntryPoint::ShareMode shareMode, unsigned size);
    virtual ~HIDFeatureReportProvider();
    HIDFeatureReportProvider(HIDFeatureReportProvider&&) noexcept;
    HIDFeatureReportProvider& operator=(HIDFeatureReportProvider&&) noexcept;
    HIDFeatureReportProvider(const HIDFeatureReportProvider&) = delete;
    HIDFeatureReportProvider& operator=(const HIDFeatureReportProvider&) = delete;

    /** Opens the device (true at once when held) and reads its maximum feature report size. */
    bool start() const;
    /** Releases the device; true. */
    bool stop() const;

    /** Sends the report; its first byte is the report id. */
    WriteOutcome setFeatureReport(const std::vector<uint8_t>& report) const;
    /** The same, timed: the transfer runs on the calling thread, and the future holds its
     *  outcome when the call returns (the caller bounds the wait by the time it took, see
     *  outcomeWithin). No thread is started. */
    std::future<Timed<WriteOutcome>> setFeatureReportAsync(std::vector<uint8_t> report) const;
    /** Reads a report; the request's first byte is the report id. */
    ReadOutcome getFeatureReport(const std::vector<uint8_t>& request) const;
    std::future<Timed<ReadOutcome>> getFeatureReportAsync(std::vector<uint8_t> request) const;

    /** Takes the session lock, waiting at most `timeoutMs`; false without a serial number. */
    bool lockSession(uint32_t timeoutMs) const;
    /** Releases the session lock; true. */
    bool unlockSession() const;
    /** The held device's serial number as read now; empty without a device. */
    std::wstring getMutexName() const;

    class Data;

protected:
    Data& featureData() const { return *d; }

private:
    template <typename Work> auto timed(Work work) const;

    std::unique_ptr<Data> d;
};

/** The outcome of a timed transfer when the transfer took at most `timeout`; nothing when it
 *  took longer or never started (an invalid future). A late answer is dropped here, so it never
 *  reaches a later exchange. */
template <class Outcome>
std::optional<Outcome> outcomeWithin(std::future<HIDFeatureReportProvider::Timed<Outcome>>& transfer,
                                     std::chrono::milliseconds timeout)
{
    if (!transfer.valid())
        return std::nullopt;
    HIDFeatureReportProvider::Timed<Outcome> timed = transfer.get();
    if (timed.took > timeout)
        return std::nullopt;
    return std::move(timed.outcome);
}

} // namespace Kelvor

#pragma once
// Feature reports to and from one HID device, and the session lock that serialises the use of
// the device between objects and processes (named by the device's serial number).

#include "devices/core/IEntryPoint.h"

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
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
    /** The same on a thread of its own; the future's destruction waits for the transfer. */
    std::future<WriteOutcome> setFeatureReportAsync(std::vector<uint8_t> report) const;
    /** Reads a report; the request's first byte is the report id. */
    ReadOutcome getFeatureReport(const std::vector<uint8_t>& request) const;
    std::future<ReadOutcome> getFeatureReportAsync(std::vector<uint8_t> request) const;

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
    std::unique_ptr<Data> d;
};

} // namespace Kelvor

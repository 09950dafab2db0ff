#pragma once
// Input reports of one HID device, received on an observer thread, stamped with their time of
// arrival and kept in a lock-free queue from which the device families take them.

#include "devices/core/IEntryPoint.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kelvor {

class HIDInputReportProvider {
public:
    /** (time of arrival on the steady clock, report bytes) */
    using InputReport = std::pair<std::chrono::steady_clock::time_point, std::vector<uint8_t>>;

    HIDInputReportProvider(const std::wstring& path, IEntryPoint::AccessMode accessMode,
                           IEntryPoint::ShareMode shareMode);
    /** Stops the reader; reports left in the queue go with the object. */
    virtual ~HIDInputReportProvider();
    HIDInputReportProvider(HIDInputReportProvider&&) noexcept;
    HIDInputReportProvider& operator=(HIDInputReportProvider&&) noexcept;
    HIDInputReportProvider(const HIDInputReportProvider&) = delete;
    HIDInputReportProvider& operator=(const HIDInputReportProvider&) = delete;

    /** Opens the device (true at once when held) and starts the reader. */
    bool start() const;
    /** Stops the reader and releases the device; reports already queued stay takeable. */
    bool stop() const;
    bool containsInputReports() const;
    /** Takes one report; false (and `report` untouched) when none is queued. */
    bool getInputReport(InputReport& report) const;
    /** Puts a report (back) into the queue; false only when the queue cannot grow. */
    bool pushInputReport(InputReport&& report) const;

    class Data;

protected:
    Data& inputData() const { return *d; }

private:
    std::unique_ptr<Data> d;
};

} // namespace Kelvor

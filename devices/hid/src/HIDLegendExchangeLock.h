#pragma once
// The one way the family holds the locks of an exchange with an enclosure: the process-wide
// command mutex and then the device's session lock (or either alone), released on every way out
// of the scope, the command mutex last.

#include "devices/core/HIDFeatureReportProvider.h"

#include <cstdint>
#include <mutex>

namespace Kelvor {

/** Serialises the commands of every HID enclosure of the process; lives until the program ends. */
std::mutex& hidCommandMutex();

class HIDLegendExchangeLock {
public:
    enum class Scope { CommandOnly, SessionOnly, CommandAndSession };

    /** Takes the command mutex (unless SessionOnly), then tries the session lock for at most
     *  `sessionTimeoutMs` (unless CommandOnly); owns() tells whether all that was asked is held. */
    HIDLegendExchangeLock(const HIDFeatureReportProvider& device, Scope scope, uint32_t sessionTimeoutMs);
    ~HIDLegendExchangeLock();
    HIDLegendExchangeLock(const HIDLegendExchangeLock&) = delete;
    HIDLegendExchangeLock& operator=(const HIDLegendExchangeLock&) = delete;

    bool owns() const { return owns_; }

private:
    const HIDFeatureReportProvider& device_;
    std::unique_lock<std::mutex> command_;
    bool sessionHeld_ = false;
    bool owns_ = false;
};

} // namespace Kelvor

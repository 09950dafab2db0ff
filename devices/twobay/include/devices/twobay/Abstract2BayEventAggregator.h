#pragma once
// Turns the changing state of a model's two-bay enclosures into bridge events: for every adapter
// it keeps photographs of its cached state (taken when the device may have changed) and, when
// events are asked for, compares consecutive ones and answers one "Events" document.
//
// The histories are kept per HID serial number for the life of the aggregator, so an enclosure
// that is plugged in again continues its history. Calls are serialised inside.

#include "devices/twobay/Abstract2BayAdapter.h"
#include "devices/twobay/Abstract2BayConstants.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Kelvor {

class Abstract2BayEventAggregator {
public:
    using Adapter = std::shared_ptr<Abstract2BayAdapter>;

    explicit Abstract2BayEventAggregator(std::unique_ptr<Abstract2BayConstants>&& constants);
    virtual ~Abstract2BayEventAggregator();
    Abstract2BayEventAggregator(Abstract2BayEventAggregator&&) noexcept;
    Abstract2BayEventAggregator& operator=(Abstract2BayEventAggregator&&) noexcept;
    Abstract2BayEventAggregator(const Abstract2BayEventAggregator&) = delete;
    Abstract2BayEventAggregator& operator=(const Abstract2BayEventAggregator&) = delete;

    /** Applies the adapter's waiting input reports (a photograph after each), resets its cache
     *  after it reopened, and runs the periodic refreshes that are due; true when something was
     *  photographed (or the device was seen closed). */
    bool resetCacheAndCheckForChanges(const Adapter& adapter) const;
    /** Brings the adapter's history up to date, then answers its events. */
    bool getEvent(const Adapter& adapter, uint8_t adapterId, char** answer) const;
    /** The events still held for a serial (an adapter that is gone); an empty "Events" and false
     *  for a serial never seen. */
    bool getEvent(const std::wstring& serial, uint8_t adapterId, char** answer) const;

    class Data;

private:
    std::unique_ptr<Data> d;
};

} // namespace Kelvor

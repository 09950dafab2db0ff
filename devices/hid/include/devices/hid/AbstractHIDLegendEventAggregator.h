#pragma once
// Turns the changing state of a model's HID enclosures into bridge events, with the two-bay
// family's photographs, builders and "Events" document. The adapters signal the aggregator when
// their state may have changed; a worker thread of its own takes the photographs, and also runs
// the steps of the RAID set-ups that the adapters queue.
//
// Threads: adapters signal and queue from their own threads; the worker captures and runs the
// set-up steps; getEvent comes from the GUI thread. Lock order: signal mutex, then history mutex.

#include "devices/hid/AbstractHIDLegendAdapter.h"
#include "devices/hid/AbstractHIDLegendConstants.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Kelvor {

class AbstractHIDLegendEventAggregator {
public:
    using Adapter = std::shared_ptr<AbstractHIDLegendAdapter>;

    /** Starts the worker. */
    explicit AbstractHIDLegendEventAggregator(std::unique_ptr<AbstractHIDLegendConstants>&& constants);
    /** Drops the adapters still waiting and joins the worker. */
    virtual ~AbstractHIDLegendEventAggregator();
    AbstractHIDLegendEventAggregator(AbstractHIDLegendEventAggregator&&) noexcept;
    AbstractHIDLegendEventAggregator& operator=(AbstractHIDLegendEventAggregator&&) noexcept;
    AbstractHIDLegendEventAggregator(const AbstractHIDLegendEventAggregator&) = delete;
    AbstractHIDLegendEventAggregator& operator=(const AbstractHIDLegendEventAggregator&) = delete;

    /** Queues the adapter for a capture on the worker. */
    void doEventSignal(const Adapter& adapter);
    /** Queues the adapter for its next RAID set-up step, without a lock. */
    bool pushRAIDSetupState(const Adapter& adapter);
    /** One capture: nothing while the host sleeps; a cache reset while the adapter is not yet
     *  configured; else the two-bay family's capture. True when something was photographed. */
    bool resetCacheAndCheckForChanges(const Adapter& adapter) const;
    /** The adapter's events as captured so far (no capture here). */
    bool getEvent(const Adapter& adapter, uint8_t adapterId, char** answer) const;
    /** The events still held for a serial; an empty "Events" and false for one never seen. */
    bool getEvent(const std::wstring& serial, uint8_t adapterId, char** answer) const;

    class Data;

private:
    std::unique_ptr<Data> d;
};

} // namespace Kelvor

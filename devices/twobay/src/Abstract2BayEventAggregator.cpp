/*
 * Collects state histories of two-bay adapters and prints them as events on request. The outer
 * class is a handle that forwards to Data, which owns the constants, the histories and the event
 * builders. Given an adapter, getEvent first captures its current state and then prints; given
 * only a serial number, it prints from what earlier captures left. The methods ending in Locked
 * expect the caller to hold the mutex.
 */
#include "devices/twobay/Abstract2BayEventAggregator.h"

#include "Abstract2BayEventAggregatorData.h"
#include "devices/core/AnswerBuffer.h"
#include "devices/twobay/TwoBayReadings.h"
#include "devices/twobay/events/EventCapture.h"

namespace Kelvor {

// The handle.

Abstract2BayEventAggregator::Abstract2BayEventAggregator(std::unique_ptr<Abstract2BayConstants>&& constants)
    : d(std::make_unique<Data>(std::move(constants)))
{
}

// Defaulted in this file because Data is a complete type here, which destroying it requires.
Abstract2BayEventAggregator::~Abstract2BayEventAggregator() = default;
Abstract2BayEventAggregator::Abstract2BayEventAggregator(Abstract2BayEventAggregator&&) noexcept = default;
Abstract2BayEventAggregator& Abstract2BayEventAggregator::operator=(Abstract2BayEventAggregator&&) noexcept = default;

bool Abstract2BayEventAggregator::resetCacheAndCheckForChanges(const Adapter& adapter) const
{
    return d->resetCacheAndCheckForChanges(adapter);
}

bool Abstract2BayEventAggregator::getEvent(const Adapter& adapter, uint8_t adapterId, char** answer) const
{
    return d->getEvent(adapter, adapterId, answer);
}

bool Abstract2BayEventAggregator::getEvent(const std::wstring& serial, uint8_t adapterId, char** answer) const
{
    return d->getEvent(serial, adapterId, answer);
}

// The data.

Abstract2BayEventAggregator::Data::Data(std::unique_ptr<Abstract2BayConstants>&& constants, EventBuilders builders)
    : constants(std::move(constants)), m_builders(std::move(builders))
{
}

void Abstract2BayEventAggregator::Data::addEventState(const Abstract2BayAdapter& adapter, EventStateHistory& history)
{
    EventCapture::addEventState<TwoBayReadings>(adapter, history);
}

bool Abstract2BayEventAggregator::Data::resetCacheAndCheckForChanges(const Adapter& adapter)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return resetLocked(adapter);
}

bool Abstract2BayEventAggregator::Data::resetLocked(const Adapter& adapter)
{
    // Without a valid minimum configuration nothing is captured: the histories stay as they are
    // and the answer is "no change".
    if (!adapter || !adapter->isMinConfigurationValid())
        return false;
    return EventCapture::captureChanges<TwoBayReadings>(stateHistory, reopenPending, adapter);
}

bool Abstract2BayEventAggregator::Data::getEvent(const Adapter& adapter, uint8_t adapterId, char** answer)
{
    if (!answer)
        return false;
    if (!adapter) {
        // The caller still gets a well-formed empty element, although the result is false.
        AnswerBuffer::emptyElement("Events", answer);
        return false;
    }
    // One lock spans capture and fetch, so no other thread gets between them. The public
    // resetCacheAndCheckForChanges cannot be called here, as it would lock the same mutex again.
    std::lock_guard<std::mutex> lock(m_mutex);
    // The result is ignored on purpose: earlier captures may still have something to print when
    // this one finds no change.
    resetLocked(adapter);
    return fetchLocked(adapter->getHIDSerialNumber(), adapterId, answer);
}

bool Abstract2BayEventAggregator::Data::getEvent(const std::wstring& serial, uint8_t adapterId, char** answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return fetchLocked(serial, adapterId, answer);
}

bool Abstract2BayEventAggregator::Data::fetchLocked(const std::wstring& serial, uint8_t adapterId, char** answer)
{
    return EventCapture::printEvents(stateHistory, serial, adapterId, *constants, m_builders, answer);
}

} // namespace Kelvor

#pragma once
// The histories of the two-bay event aggregator, the photographs it takes and the fetch that
// turns them into the "Events" document.

#include "devices/twobay/Abstract2BayEventAggregator.h"
#include "devices/twobay/events/EventBuilders.h"
#include "devices/twobay/events/EventCapture.h"

#include <map>
#include <mutex>
#include <unordered_map>

namespace Kelvor {

class Abstract2BayEventAggregator::Data {
public:
    Data(std::unique_ptr<Abstract2BayConstants>&& constants,
         EventBuilders builders = eventBuilders(kTwoBayEventFamily));

    bool resetCacheAndCheckForChanges(const Adapter& adapter);
    bool getEvent(const Adapter& adapter, uint8_t adapterId, char** answer);
    bool getEvent(const std::wstring& serial, uint8_t adapterId, char** answer);

    /** Takes one photograph of every kind and keeps the valid ones. */
    static void addEventState(const Abstract2BayAdapter& adapter, EventStateHistory& history);

    std::unique_ptr<Abstract2BayConstants> constants;
    EventHistories stateHistory;
    std::map<std::wstring, bool> reopenPending;

private:
    bool resetLocked(const Adapter& adapter);
    bool fetchLocked(const std::wstring& serial, uint8_t adapterId, char** answer);

    EventBuilders m_builders;
    // The one-second refresh and the event fetch come from different threads.
    std::mutex m_mutex;
};

} // namespace Kelvor

// Fans and temperature sensors: one algorithm over two transition tables.
#include "EventBuilderSupport.h"

#include "devices/twobay/events/FanEventState.h"
#include "devices/twobay/events/TemperatureEventState.h"

namespace Kelvor {
namespace EventBuilding {

namespace {

// Looks up each sensor's change in the caller's table and returns the number of events appended.
// With older values 0, 0 and newer values 0, 1, the first pair finds no row and the second writes
// its event with device id 1, so the result is 1.
size_t addStateMapEvents(const EventStateMap& older, const EventStateMap& newer, int64_t timeStamp,
                         const TransitionTable& table, const EventBuildContext& context)
{
    // An empty map on either side offers nothing to pair, so sensors that all appear or all vanish
    // make no event.
    if (older == newer || older.empty() || newer.empty())
        return 0;
    size_t written = 0;
    // Positions start at 0 here, whereas addHDDEvent numbers disks from 1.
    int64_t position = 0;
    // Paired by position, not by index, up to the shorter map.
    for (auto before = older.begin(), after = newer.begin(); before != older.end() && after != newer.end();
         ++before, ++after, ++position) {
        const auto row = table.find({before->second, after->second});
        // The fan and temperature tables hold no equal pairs and no values above 2, so a steady
        // sensor or any other state is skipped, while position still advances.
        if (row == table.end())
            continue;
        for (const EventDescriptor& descriptor : row->second) {
            appendEvent(context, timeStamp, kClassOEM, descriptor, position);
            ++written;
        }
    }
    return written;
}

} // namespace

size_t addFanEvent(const AbstractEventState& previous, const AbstractEventState& current,
                   const EventBuildContext& context)
{
    using OEM = EventTypes::OEMEventType;
    // Initialized once, on the first call, and only read afterwards; the lambda lets several rows
    // share one descriptor.
    static const TransitionTable table = [] {
        const EventDescriptor optimal{code(OEM::OEM_ADAPTER_FAN_OPTIMAL), kInfo, "OEMEventType",
                                      "OEM_ADAPTER_FAN_OPTIMAL"};
        const EventDescriptor failure{code(OEM::OEM_ADAPTER_FAN_FAILURE), kCritical, "OEMEventType",
                                      "OEM_ADAPTER_FAN_FAILURE"};
        const EventDescriptor absent{code(OEM::OEM_ADAPTER_FAN_ABSENT), kWarning, "OEMEventType",
                                     "OEM_ADAPTER_FAN_ABSENT"};
        // The keys read (before, after), with 0 optimal, 1 failure and 2 absent. The event depends
        // on the new state alone: both 0 to 2 and 1 to 2 report absent.
        return TransitionTable{{{0, 1}, {failure}}, {{0, 2}, {absent}},  {{1, 0}, {optimal}},
                               {{1, 2}, {absent}},  {{2, 0}, {optimal}}, {{2, 1}, {failure}}};
    }();
    const auto [older, newer] = pairOf<FanEventState>(previous, current);
    // The null test must come before the maps are read, as pairOf gives two nulls for photographs
    // of another class.
    return older ? addStateMapEvents(older->fanStates, newer->fanStates, newer->timeStamp, table, context) : 0;
}

size_t addTemperatureEvent(const AbstractEventState& previous, const AbstractEventState& current,
                           const EventBuildContext& context)
{
    using OEM = EventTypes::OEMEventType;
    static const TransitionTable table = [] {
        const EventDescriptor optimal{code(OEM::OEM_ADAPTER_TEMP_OPTIMAL), kInfo, "OEMEventType",
                                      "OEM_ADAPTER_TEMP_OPTIMAL"};
        const EventDescriptor warning{code(OEM::OEM_ADAPTER_TEMP_WARN), kWarning, "OEMEventType",
                                      "OEM_ADAPTER_TEMP_WARN"};
        const EventDescriptor critical{code(OEM::OEM_ADAPTER_TEMP_CRITICAL), kCritical, "OEMEventType",
                                       "OEM_ADAPTER_TEMP_CRITICAL"};
        // Here 0 is optimal, 1 warning and 2 critical. Cooling from 2 to 1 reports a warning, not
        // optimal.
        return TransitionTable{{{0, 1}, {warning}},  {{0, 2}, {critical}}, {{1, 0}, {optimal}},
                               {{1, 2}, {critical}}, {{2, 0}, {optimal}},  {{2, 1}, {warning}}};
    }();
    const auto [older, newer] = pairOf<TemperatureEventState>(previous, current);
    // The newer photograph's time stamps every event of the pair, however many sensors changed.
    return older
               ? addStateMapEvents(older->temperatureStates, newer->temperatureStates, newer->timeStamp, table, context)
               : 0;
}

} // namespace EventBuilding
} // namespace Kelvor

// Low power entered and left, the end of a RAID change's acknowledgement, and a rebuild paused or
// resumed by the power mode.
#include "EventBuilderSupport.h"

#include "devices/twobay/events/PackageVDEventState.h"
#include "devices/twobay/events/PowerModeEventState.h"
#include "devices/twobay/events/RebuildProcessAffectedByPowerModeEventState.h"

namespace Kelvor {
namespace EventBuilding {

namespace {

constexpr uint8_t kNormal = 0;
constexpr uint8_t kLowPower = 1;
constexpr uint8_t kArrayRebuilding = 1;
constexpr uint8_t kNoAcknowledge = 0;
constexpr uint8_t kCancelled = 3;
constexpr uint8_t kTimedOut = 4;
constexpr uint8_t kCedarHardwareType = 22;

// Calls write once for each event in the row for (before, after), in row order, and returns their
// number. A pair without a row writes nothing and returns 0. The callback lets the callers choose
// between appendEvent and appendArrayEvent.
size_t writeTransition(const TransitionTable& table, uint8_t before, uint8_t after,
                       const std::function<void(const EventDescriptor&)>& write)
{
    const auto row = table.find({before, after});
    if (row == table.end())
        return 0;
    for (const EventDescriptor& descriptor : row->second)
        write(descriptor);
    return row->second.size();
}

} // namespace

size_t addPowerModeEvent(const AbstractEventState& previous, const AbstractEventState& current,
                         const EventBuildContext& context)
{
    using OEM = EventTypes::OEMEventType;
    static const TransitionTable table{
        {{kNormal, kLowPower},
         {{code(OEM::OEM_ADAPTER_STATUS_LOW_POWER), kInfo, "OEMEventType", "OEM_ADAPTER_STATUS_LOW_POWER"}}},
        {{kLowPower, kNormal},
         {{code(OEM::OEM_ADAPTER_STATUS_IDLE), kInfo, "OEMEventType", "OEM_ADAPTER_STATUS_IDLE"}}},
    };
    const auto [older, newer] = pairOf<PowerModeEventState>(previous, current);
    if (!older || older->powerMode == newer->powerMode)
        return 0;
    // A lambda may not name a structured binding before C++20.
    const auto stamp = newer->timeStamp;
    // Only 0 to 1 and 1 to 0 have rows, so a change involving any other power mode returns 0.
    return writeTransition(table, older->powerMode, newer->powerMode, [&](const EventDescriptor& descriptor) {
        appendEvent(context, stamp, kClassOEM, descriptor, context.adapterId);
    });
}

// Compares the same class of photograph as addPackageVDEvent, but looks for the moment an
// acknowledgement ends and reports the layout then in force.
size_t addRAIDEvent(const AbstractEventState& previous, const AbstractEventState& current,
                    const EventBuildContext& context)
{
    static const TransitionTable table = [] {
        const EventDescriptor modify{code(EventTypes::VDEventType::VD_MODIFY), kWarning, "VDEventType", "VD_MODIFY"};
        TransitionTable modes;
        // Fills all nine pairs of 0, 1 and 3, equal ones included. An acknowledgement that ends
        // with the layout unchanged, such as 1 to 1, therefore still reports VD_MODIFY.
        for (uint8_t before : {0, 1, 3})
            for (uint8_t after : {0, 1, 3})
                modes[{before, after}] = {modify};
        return modes;
    }();
    const auto [older, newer] = pairOf<PackageVDEventState>(previous, current);
    if (!older || isSamePackageVDState(*older, *newer))
        return 0;
    // Only the return of an acknowledgement to "none" ends a change.
    if (older->acknowledgeState == newer->acknowledgeState || newer->acknowledgeState != kNoAcknowledge)
        return 0;
    // On this hardware type, a change that was cancelled or timed out is not reported as a
    // modification; on others it is.
    if ((older->acknowledgeState == kCancelled || older->acknowledgeState == kTimedOut) &&
        newer->hardwareType == kCedarHardwareType)
        return 0;
    // Layouts 0 and 1 are passed as they are and everything else becomes 255, so 3 is reported as
    // 255. The table lookup below still uses the raw baseRAID, and a value of 2 finds no row
    // there.
    const int32_t layout = newer->baseRAID == 0 || newer->baseRAID == 1 ? newer->baseRAID : 255;
    const auto stamp = newer->timeStamp;
    return writeTransition(table, older->baseRAID, newer->baseRAID, [&](const EventDescriptor& descriptor) {
        appendArrayEvent(context, stamp, descriptor, {layout});
    });
}

// Reports a pause when low power is entered during a rebuild and a resumption when it is left, and
// returns 0 or 1.
size_t addRebuildProcessAffectedByPowerModeEvent(const AbstractEventState& previous, const AbstractEventState& current,
                                                 const EventBuildContext& context)
{
    using VD = EventTypes::VDEventType;
    static const TransitionTable table{
        {{kNormal, kLowPower}, {{code(VD::VD_REBUILD_AUTO_PAUSED), kInfo, "VDEventType", "VD_REBUILD_AUTO_PAUSED"}}},
        {{kLowPower, kNormal}, {{code(VD::VD_REBUILD_AUTO_RESUMED), kInfo, "VDEventType", "VD_REBUILD_AUTO_RESUMED"}}},
    };
    const auto [older, newer] = pairOf<RebuildProcessAffectedByPowerModeEventState>(previous, current);
    if (!older || (older->powerMode == newer->powerMode && older->packageVDState == newer->packageVDState))
        return 0;
    // The rebuild must span both photographs. Past this test the array states are equal, so the
    // earlier one guarantees that the power mode differs.
    if (older->packageVDState != kArrayRebuilding || newer->packageVDState != kArrayRebuilding)
        return 0;
    const auto stamp = newer->timeStamp;
    // The lookup goes by power mode alone: 0 to 1 reports the pause, 1 to 0 the resumption.
    return writeTransition(table, older->powerMode, newer->powerMode, [&](const EventDescriptor& descriptor) {
        appendArrayEvent(context, stamp, descriptor);
    });
}

} // namespace EventBuilding
} // namespace Kelvor

/*
 * Compares telemetry status actions by their base data and their enabled flag.
 */
#include "telemetry/TelemetryStatusData.h"

namespace Telemetry {

TelemetryStatusData::TelemetryStatusData(int64_t timestamp, bool enabled)
    : ActionData(ActionType::TelemetryStatus, timestamp), m_enabled(enabled)
{
}

bool TelemetryStatusData::isEqual(const ActionData& other) const
{
    // The cast is reached only once the base comparison has passed.
    return ActionData::isEqual(other) && m_enabled == static_cast<const TelemetryStatusData&>(other).m_enabled;
}

} // namespace Telemetry

#include "telemetry/TelemetryStatusData.h"

namespace Telemetry {

TelemetryStatusData::TelemetryStatusData(int64_t timeMs, bool enabled)
    : ActionData(ActionType::telemetry_status, timeMs), m_enabled(enabled)
{
}

bool TelemetryStatusData::isEqual(const ActionData& other) const
{
    return ActionData::isEqual(other) && m_enabled == static_cast<const TelemetryStatusData&>(other).m_enabled;
}

} // namespace Telemetry

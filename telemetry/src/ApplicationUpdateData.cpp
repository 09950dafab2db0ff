/*
 * Builds and compares records that carry a version text; the base comparison runs first because
 * its type match makes the cast valid.
 */
#include "telemetry/ApplicationUpdateData.h"

namespace Telemetry {

ApplicationUpdateData::ApplicationUpdateData(ActionType type, int64_t timestamp, const QString& version)
    : ActionData(type, timestamp), m_version(version)
{
}

bool ApplicationUpdateData::isEqual(const ActionData& other) const
{
    return ActionData::isEqual(other) && m_version == static_cast<const ApplicationUpdateData&>(other).m_version;
}

} // namespace Telemetry

/*
 * Carries the version before and after a firmware update, for an action type that the caller
 * chooses.
 */
#include "telemetry/FirmwareUpdateData.h"

namespace Telemetry {

FirmwareUpdateData::FirmwareUpdateData(ActionType type, int64_t timestamp, const QString& initialVersion,
                                       const QString& finalVersion)
    : ActionData(type, timestamp), m_initialVersion(initialVersion), m_finalVersion(finalVersion)
{
}

bool FirmwareUpdateData::isEqual(const ActionData& other) const
{
    // The cast below is unchecked, so a mismatch found by the base comparison has to end the
    // method here.
    if (!ActionData::isEqual(other))
        return false;
    const auto& firmware = static_cast<const FirmwareUpdateData&>(other);
    return m_initialVersion == firmware.m_initialVersion && m_finalVersion == firmware.m_finalVersion;
}

} // namespace Telemetry

/*
 * Carries the details of one device connection and compares them as part of an action's equality
 * check.
 */
#include "telemetry/DeviceConnectedData.h"

namespace Telemetry {

DeviceConnectedData::DeviceConnectedData(int64_t timestamp, const QString& serial, int subDevice, int linkType)
    : ActionData(ActionType::DeviceConnected, timestamp), m_serial(serial), m_subDevice(subDevice), m_linkType(linkType)
{
}

bool DeviceConnectedData::isEqual(const ActionData& other) const
{
    // The base comparison must come first: the static_cast below does no check of its own and
    // relies on its result.
    if (!ActionData::isEqual(other)) {
        return false;
    }
    const auto& device = static_cast<const DeviceConnectedData&>(other);
    return m_serial == device.m_serial && m_subDevice == device.m_subDevice && m_linkType == device.m_linkType;
}

} // namespace Telemetry

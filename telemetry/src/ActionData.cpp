#include "telemetry/ActionData.h"

#include <typeinfo>

namespace Telemetry {

QString actionTypeName(ActionType type)
{
    switch (type) {
    case ActionType::raid_volume_create:
        return QStringLiteral("raid_volume_create");
    case ActionType::raid_volume_delete:
        return QStringLiteral("raid_volume_delete");
    case ActionType::raid_alert:
        return QStringLiteral("raid_alert");
    case ActionType::raid_volume_modify:
        return QStringLiteral("raid_volume_modify");
    case ActionType::system_firmware_update:
    case ActionType::raid_firmware_update:
        return QStringLiteral("firmware_update");
    case ActionType::application_install:
    case ActionType::application_update:
        return QStringLiteral("twl_install");
    case ActionType::telemetry_status:
        return QStringLiteral("telemetry_enabled");
    case ActionType::device_connected:
        return QStringLiteral("device_connected");
    }
    return QString();
}

ActionData::ActionData(ActionType type, int64_t timeMs) : m_type(type), m_timeMs(timeMs) {}

bool ActionData::isEqual(const ActionData& other) const
{
    return typeid(*this) == typeid(other) && m_timeMs == other.m_timeMs;
}

BaseRAIDVolumeData::BaseRAIDVolumeData(ActionType type, int64_t timeMs, int raidMode, int driveQuantity)
    : ActionData(type, timeMs), m_raidMode(raidMode), m_driveQuantity(driveQuantity)
{
}

bool BaseRAIDVolumeData::isEqual(const ActionData& other) const
{
    if (!ActionData::isEqual(other))
        return false;
    const auto& volume = static_cast<const BaseRAIDVolumeData&>(other);
    return m_raidMode == volume.m_raidMode && m_driveQuantity == volume.m_driveQuantity;
}

ExtendedRAIDVolumeData::ExtendedRAIDVolumeData(ActionType type, int64_t timeMs, int raidMode, int driveQuantity,
                                               int raidStatus)
    : BaseRAIDVolumeData(type, timeMs, raidMode, driveQuantity), m_raidStatus(raidStatus)
{
}

bool ExtendedRAIDVolumeData::isEqual(const ActionData& other) const
{
    return BaseRAIDVolumeData::isEqual(other) &&
           m_raidStatus == static_cast<const ExtendedRAIDVolumeData&>(other).m_raidStatus;
}

} // namespace Telemetry

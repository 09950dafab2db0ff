/*
 * Gives action types their names and compares usage records by value. Each derived comparison asks
 * its base first, so the check starts at the root, where the exact types are matched before a
 * field is read.
 */
#include "telemetry/ActionData.h"

#include <typeinfo>

namespace Telemetry {

QString actionTypeName(ActionType type)
{
    switch (type) {
    case ActionType::Undefined:
        break;
    case ActionType::RaidVolumeCreate:
        return QStringLiteral("raid_volume_create");
    case ActionType::RaidVolumeDelete:
        return QStringLiteral("raid_volume_delete");
    case ActionType::RaidAlert:
        return QStringLiteral("raid_alert");
    case ActionType::RaidVolumeModify:
        return QStringLiteral("raid_volume_modify");
    // Both firmware types share one name, as do the two application types below, so a name can't
    // be turned back into its type.
    case ActionType::SystemFirmwareUpdate:
    case ActionType::RaidFirmwareUpdate:
        return QStringLiteral("firmware_update");
    case ActionType::ApplicationInstall:
    case ActionType::ApplicationUpdate:
        return QStringLiteral("twl_install");
    case ActionType::TelemetryStatus:
        return QStringLiteral("telemetry_enabled");
    case ActionType::DeviceConnected:
        return QStringLiteral("device_connected");
    }
    // Reached for Undefined and for a value outside the enumeration: the name is then empty.
    return QString();
}

ActionData::ActionData(ActionType type, int64_t timestamp) : m_type(type), m_timestamp(timestamp) {}

bool ActionData::isEqual(const ActionData& other) const
{
    // typeid compares the dynamic types, so a base record and a derived one never match, even with
    // equal timestamps.
    return typeid(*this) == typeid(other) && m_timestamp == other.m_timestamp;
}

BaseRAIDVolumeData::BaseRAIDVolumeData(ActionType type, int64_t timestamp, int raidType, int driveQuantity)
    : ActionData(type, timestamp), m_raidType(raidType), m_driveQuantity(driveQuantity)
{
}

bool BaseRAIDVolumeData::isEqual(const ActionData& other) const
{
    // Has to precede the cast: success means that other has this object's exact type and so is a
    // BaseRAIDVolumeData too.
    if (!ActionData::isEqual(other))
        return false;
    const auto& volume = static_cast<const BaseRAIDVolumeData&>(other);
    return m_raidType == volume.m_raidType && m_driveQuantity == volume.m_driveQuantity;
}

ExtendedRAIDVolumeData::ExtendedRAIDVolumeData(ActionType type, int64_t timestamp, int raidType, int driveQuantity,
                                               int vdStatus)
    : BaseRAIDVolumeData(type, timestamp, raidType, driveQuantity), m_vdStatus(vdStatus)
{
}

bool ExtendedRAIDVolumeData::isEqual(const ActionData& other) const
{
    return BaseRAIDVolumeData::isEqual(other) &&
           m_vdStatus == static_cast<const ExtendedRAIDVolumeData&>(other).m_vdStatus;
}

} // namespace Telemetry

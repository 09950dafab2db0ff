#pragma once
// Usage records that models hand to telemetry: what happened and when (UTC milliseconds).

#include <QString>

#include <cstdint>
#include <memory>

namespace Telemetry {

enum class ActionType {
    raid_volume_create = 0,
    raid_volume_delete = 1,
    raid_alert = 2,
    raid_volume_modify = 3,
    system_firmware_update = 4,
    raid_firmware_update = 5,
    application_install = 6,
    application_update = 7,
    telemetry_status = 8,
    device_connected = 9,
};

/** The name a record of this type is sent under. */
QString actionTypeName(ActionType type);

class ActionData {
public:
    using Ptr = std::unique_ptr<ActionData>;

    ActionData(ActionType type, int64_t timeMs);
    virtual ~ActionData() = default;

    ActionType type() const { return m_type; }
    int64_t timeMs() const { return m_timeMs; }
    /** Same dynamic class and time stamp; records with fields of their own compare those too. */
    virtual bool isEqual(const ActionData& other) const;

private:
    ActionType m_type;
    int64_t m_timeMs;
};

class BaseRAIDVolumeData : public ActionData {
public:
    /** `raidMode` an EnumTypes::RAIDType value or -1; `driveQuantity` or -1. */
    BaseRAIDVolumeData(ActionType type, int64_t timeMs, int raidMode, int driveQuantity);

    int raidMode() const { return m_raidMode; }
    int driveQuantity() const { return m_driveQuantity; }

    bool isEqual(const ActionData& other) const override;

private:
    int m_raidMode;
    int m_driveQuantity;
};

class ExtendedRAIDVolumeData : public BaseRAIDVolumeData {
public:
    ExtendedRAIDVolumeData(ActionType type, int64_t timeMs, int raidMode, int driveQuantity, int raidStatus);

    int raidStatus() const { return m_raidStatus; }

    bool isEqual(const ActionData& other) const override;

private:
    int m_raidStatus;
};

} // namespace Telemetry

#pragma once
// Usage records that models hand to telemetry: what happened and when (UTC milliseconds).

#include <QString>

#include <cstdint>
#include <memory>

namespace Telemetry {

enum class ActionType : int32_t {
    Undefined = -1, // never sent
    RaidVolumeCreate = 0,
    RaidVolumeDelete = 1,
    RaidAlert = 2,
    RaidVolumeModify = 3,
    SystemFirmwareUpdate = 4,
    RaidFirmwareUpdate = 5,
    ApplicationInstall = 6,
    ApplicationUpdate = 7,
    TelemetryStatus = 8,
    DeviceConnected = 9,
};

/** The name a record of this type is sent under. */
QString actionTypeName(ActionType type);

class ActionData {
public:
    using Ptr = std::unique_ptr<ActionData>;

    ActionData(ActionType type, int64_t timestamp);
    virtual ~ActionData() = default;

    ActionType type() const { return m_type; }
    int64_t timestamp() const { return m_timestamp; }
    /** Same dynamic class and time stamp; records with fields of their own compare those too. */
    virtual bool isEqual(const ActionData& other) const;

private:
    ActionType m_type;
    int64_t m_timestamp;
};

class BaseRAIDVolumeData : public ActionData {
public:
    /** `raidType` an EnumTypes::RAIDType value or -1; `driveQuantity` or -1. */
    BaseRAIDVolumeData(ActionType type, int64_t timestamp, int raidType, int driveQuantity);

    int raidType() const { return m_raidType; }
    int driveQuantity() const { return m_driveQuantity; }

    bool isEqual(const ActionData& other) const override;

private:
    int m_raidType;
    int m_driveQuantity;
};

class ExtendedRAIDVolumeData : public BaseRAIDVolumeData {
public:
    ExtendedRAIDVolumeData(ActionType type, int64_t timestamp, int raidType, int driveQuantity, int vdStatus);

    int vdStatus() const { return m_vdStatus; }

    bool isEqual(const ActionData& other) const override;

private:
    int m_vdStatus;
};

} // namespace Telemetry

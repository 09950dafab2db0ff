#pragma once
// Usage record of a device that was connected: its serial, model code and link.

#include <telemetry/ActionData.h>

#include <QString>

namespace Telemetry {

class DeviceConnectedData : public ActionData {
public:
    /** `subDevice` an EnumTypes::SubDeviceType code, `adapterLinkType` an EnumTypes::AdapterLinkType
     *  code; the time stamp is UTC milliseconds since the epoch. */
    DeviceConnectedData(int64_t timestamp, const QString& serial, int subDevice, int adapterLinkType);

    QString serial() const { return m_serial; }
    int subDevice() const { return m_subDevice; }
    int adapterLinkType() const { return m_adapterLinkType; }

    bool isEqual(const ActionData& other) const override;

private:
    QString m_serial;
    int m_subDevice;
    int m_adapterLinkType;
};

} // namespace Telemetry

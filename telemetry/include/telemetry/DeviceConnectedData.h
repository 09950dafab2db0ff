#pragma once
// Usage record of a device that was connected: its serial, model code and link.

#include <telemetry/ActionData.h>

#include <QString>

namespace Telemetry {

class DeviceConnectedData : public ActionData {
public:
    /** `subDevice` an EnumTypes::SubDeviceType code, `linkType` an EnumTypes::AdapterLinkType
     *  code; the time stamp is UTC milliseconds since the epoch. */
    DeviceConnectedData(int64_t timestamp, const QString& serial, int subDevice, int linkType);

    QString serial() const { return m_serial; }
    int subDevice() const { return m_subDevice; }
    int linkType() const { return m_linkType; }

    bool isEqual(const ActionData& other) const override;

private:
    QString m_serial;
    int m_subDevice;
    int m_linkType;
};

} // namespace Telemetry

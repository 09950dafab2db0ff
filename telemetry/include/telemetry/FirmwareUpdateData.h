#pragma once
// Usage record of a firmware update that was started: the version before and the one offered.

#include "telemetry/ActionData.h"

#include <QString>

namespace Telemetry {

class FirmwareUpdateData : public ActionData {
public:
    /** `type` is RaidFirmwareUpdate or SystemFirmwareUpdate. */
    FirmwareUpdateData(ActionType type, int64_t timestamp, const QString& initialVersion, const QString& finalVersion);

    QString initialVersion() const { return m_initialVersion; }
    QString finalVersion() const { return m_finalVersion; }

    bool isEqual(const ActionData& other) const override;

private:
    QString m_initialVersion;
    QString m_finalVersion;
};

} // namespace Telemetry

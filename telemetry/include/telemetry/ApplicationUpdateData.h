#pragma once
// Usage record of the program being installed or updated: the version concerned.

#include "telemetry/ActionData.h"

#include <QString>

namespace Telemetry {

class ApplicationUpdateData : public ActionData {
public:
    /** `type` is ApplicationInstall or ApplicationUpdate. */
    ApplicationUpdateData(ActionType type, int64_t timestamp, const QString& version);

    QString version() const { return m_version; }

    bool isEqual(const ActionData& other) const override;

private:
    QString m_version;
};

} // namespace Telemetry

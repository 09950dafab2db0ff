#pragma once
// Usage record of the consent flag changing once the user has answered the consent question.

#include "telemetry/ActionData.h"

namespace Telemetry {

class TelemetryStatusData : public ActionData {
public:
    TelemetryStatusData(int64_t timestamp, bool enabled);

    bool enabled() const { return m_enabled; }

    bool isEqual(const ActionData& other) const override;

private:
    bool m_enabled;
};

} // namespace Telemetry

#pragma once
// The device logic the four two-bay models share: the family's, with the models' full cache reset
// and what a model knows of its enclosures without asking them (a link that is always USB, a
// power mode that is never low). Each model adds its feature tests.
//
// Model objects live inside their facade, which releases them (ending their tasks, which call the
// model's operations) before it destroys them.

#include "devices/twobay/Abstract2BayAdapterPrivate.h"

#include <string>

namespace Kelvor {

/** Which of the link type and the power mode a model asks its enclosure for. */
struct ModelCacheRules {
    /** Ask for the link type; otherwise the link is USB. */
    bool askInterfaceType = true;
    /** Ask for the power mode; otherwise the enclosure is never in low power. */
    bool askPowerMode = true;
};

class ModelAdapterPrivate : public Abstract2BayAdapterPrivate {
public:
    ModelAdapterPrivate(const std::wstring& path, bool readInputReports, const ModelCacheRules& rules);

    uint8_t claimInterfaceType() const override;
    uint8_t claimPowerModeState() const override;
    bool resetCacheData(bool* changed) override;

private:
    const ModelCacheRules m_rules;
};

} // namespace Kelvor

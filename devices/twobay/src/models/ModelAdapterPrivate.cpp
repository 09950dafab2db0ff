/*
 * Binds one model's cache rules to the shared two-bay adapter: link type and power mode come from
 * the base class's query only where the rules ask for it, otherwise they are fixed at USB and
 * normal power.
 */
#include "devices/twobay/models/ModelAdapterPrivate.h"

#include "ModelRules.h"

namespace Kelvor {

ModelAdapterPrivate::ModelAdapterPrivate(const std::wstring& path, bool readInputReports, const ModelCacheRules& rules)
    : Abstract2BayAdapterPrivate(path, readInputReports), m_rules(rules)
{
}

uint8_t ModelAdapterPrivate::claimInterfaceType() const
{
    return m_rules.askInterfaceType ? Abstract2BayAdapterPrivate::claimInterfaceType() : TwoBayStates::InterfaceUSB;
}

uint8_t ModelAdapterPrivate::claimPowerModeState() const
{
    return m_rules.askPowerMode ? Abstract2BayAdapterPrivate::claimPowerModeState() : TwoBayStates::PowerNormal;
}

bool ModelAdapterPrivate::resetCacheData(bool* changed)
{
    return resetModelCache(*this, changed, m_rules);
}

} // namespace Kelvor
